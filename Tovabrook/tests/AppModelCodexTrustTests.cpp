/*
 * Checks how AppModel learns whether Codex has approved the installed hooks, and how it opens
 * Codex so the user can approve them. The tests write approvals into Codex's config, start a read
 * and compare the resulting status, with the manual executor deciding when the read runs. The
 * polling test follows watchers that start and stop, and the last tests walk the ways to open
 * Codex: settings link, app launch, then the command in a terminal.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "BusWait.h"
#include "CodexTrustTable.h"
#include "Hooks/CodexHookTrust.h"
#include "HooksFixture.h"

namespace {

namespace fs = std::filesystem;
using Priority = Executor::Priority;

// How many of the app's Codex handlers need approval.
int handlerCount(AppModel& model) {
  // std::get throws if the model returns anything but positions, which fails the test at once.
  // Events without a label are left out of the total.
  const auto positions = std::get<HookPositions>(model.codexHooks().ourGroupPositions());
  int total = 0;
  for (const auto& [event, at] : positions) total += CodexHookTrust::eventLabel(event) ? 1 : 0;
  return total;
}

// The hooks are installed before the handlers are counted, because the count comes from the
// positions the model reports.
struct TrustFixture {
  TrustFixture() {
    EXPECT_EQ(model().installCodexHooks(), std::nullopt);
    total = handlerCount(model());
  }
  AppModel& model() { return hooks.model(); }
  fs::path hooksPath() const { return hooks.codexDir() / "hooks.json"; }
  // This only changes the file. The model's status stays as it was until the next read.
  void trust(std::size_t count) {
    writeFile(hooks.codexDir() / "config.toml", trustingFirst(model(), hooksPath(), count));
  }
  // One read, run to its end.
  void read() {
    model().refreshCodexTrust();
    hooks.base.executor.drain();
  }

  HooksFixture hooks;
  int total = 0;
};

TEST(AppModelCodexTrust, CountsFollowTheApprovalsInCodexsConfig) {
  TrustFixture fixture;
  AppModel& model = fixture.model();
  // With at least four handlers, three approvals are surely partial; with exactly three the status
  // would be working instead.
  ASSERT_GE(fixture.total, 4);

  fixture.trust(3);
  fixture.read();
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::waitingForApproval(3, fixture.total));
  EXPECT_EQ(model.codexApprovalCountText(),
            std::to_string(fixture.total) + "개 중 3개를 허락했어요");

  // With no approvals the status still waits, but the count text is absent rather than showing a
  // zero.
  fixture.trust(0);
  fixture.read();
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::waitingForApproval(0, fixture.total));
  EXPECT_EQ(model.codexApprovalCountText(), std::nullopt);

  fixture.trust(fixture.total);
  fixture.read();
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::working());
  EXPECT_EQ(model.codexApprovalCountText(), std::nullopt);
  EXPECT_EQ(fixture.hooks.base.executor.lastBackgroundPriority(), Priority::utility);
}

TEST(AppModelCodexTrust, AnEventAfterTheInstallMeansTheHooksRun) {
  TrustFixture fixture;
  AppModel& model = fixture.model();
  // With nothing approved in the config, a working status later in this test can only come from
  // the event time.
  fixture.trust(0);
  // The install happened at the fixture's current time, so one less is before it and must not
  // count, while one more is after it and does.
  model.store().lastCodexHookEventAt.set(fixture.hooks.base.now - 1);
  fixture.read();
  EXPECT_EQ(model.codexHookStatus().kind, CodexHookStatus::Kind::waitingForApproval)
      << "heard before the install";
  EXPECT_FALSE(model.settings().codexHookSeen());
  model.store().lastCodexHookEventAt.set(fixture.hooks.base.now + 1);
  fixture.read();
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::working());
  EXPECT_TRUE(model.settings().codexHookSeen());
}

TEST(AppModelCodexTrust, AnInstallDuringAReadDropsItsCounts) {
  TrustFixture fixture;
  AppModel& model = fixture.model();
  fixture.trust(fixture.total);
  // The read is queued but not yet run when the second install happens, so its result belongs to
  // the earlier install and must be dropped.
  model.refreshCodexTrust();
  ASSERT_EQ(model.installCodexHooks(), std::nullopt);
  fixture.hooks.base.executor.drain();
  EXPECT_EQ(model.codexTrust().approved, std::nullopt);
  EXPECT_EQ(model.codexTrust().total, 0);
  // Dropping a result must not block later reads: this one counts all the approvals.
  fixture.read();
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::working()) << "the next read counts";
}

TEST(AppModelCodexTrust, OneReadAtATimeAndNoneWhileCodexIsHidden) {
  TrustFixture fixture;
  AppModel& model = fixture.model();
  ManualExecutor& executor = fixture.hooks.base.executor;
  // Work left over from the install is run first, so that the pending count changes only through
  // the refresh calls.
  executor.drain();
  const std::size_t before = executor.pendingBackground();
  model.refreshCodexTrust();
  // The first read is still pending, so this call must add nothing.
  model.refreshCodexTrust();
  EXPECT_EQ(executor.pendingBackground(), before + 1);
  executor.drain();
  model.settings().setShowCodexSessions(false);
  model.refreshCodexTrust();
  EXPECT_EQ(executor.pendingBackground(), 0U);
}

TEST(AppModelCodexTrust, PollingRunsWhileAnyoneWatches) {
  TrustFixture fixture;
  AppModel& model = fixture.model();
  ManualExecutor& executor = fixture.hooks.base.executor;
  executor.drain();
  // Counts background runs at utility priority, the one trust reads use, so differences between
  // two calls give the number of reads.
  const auto reads = [&] { return executor.backgroundRuns(Priority::utility); };

  // A stop without a start must leave the count at zero. At minus one, the next watcher would
  // bring it only to zero.
  model.watchCodexTrust(false);
  EXPECT_EQ(model.codexTrustWatchers(), 0) << "a stop without a start";
  EXPECT_FALSE(model.codexTrustPolling());

  const std::size_t start = reads();
  model.watchCodexTrust(true);
  executor.drain();
  EXPECT_EQ(reads(), start + 1) << "the first read at once";
  model.watchCodexTrust(true);
  executor.drain();
  EXPECT_EQ(reads(), start + 1) << "a second watcher only counts";
  executor.advance(3);
  EXPECT_EQ(reads(), start + 2);

  // One of two watchers leaves, so polling goes on and the next step of 3 brings another read.
  model.watchCodexTrust(false);
  EXPECT_TRUE(model.codexTrustPolling());
  executor.advance(3);
  EXPECT_EQ(reads(), start + 3);
  model.watchCodexTrust(false);
  EXPECT_FALSE(model.codexTrustPolling());
  EXPECT_EQ(model.codexTrustWatchers(), 0);
  // Three polling periods pass without a read once the last watcher is gone.
  executor.advance(9);
  EXPECT_EQ(reads(), start + 3);
}

TEST(AppModelCodexTrust, OpeningTheInstalledAppUsesItsSettingsLink) {
  struct Case {
    bool linkOpens;
    std::optional<std::string> launchFailure;
    std::optional<std::string> result;
    std::size_t launches;
  };
  // The link is tried first in every row. If it opens, nothing is launched; if not, the app is
  // launched once, and only a failed launch gives the user a message.
  const std::vector<Case> cases = {
      {true, std::nullopt, std::nullopt, 0},
      {false, std::nullopt, std::nullopt, 1},
      {false, "gone", "Codex를 찾지 못했어요", 1},
  };
  for (const Case& c : cases) {
    HooksFixture fixture;
    fixture.base.workspace->installed.insert(std::string(Workspace::codexApp));
    fixture.base.workspace->defaultHandlerOpens = c.linkOpens;
    fixture.base.workspace->appFailure = c.launchFailure;
    std::vector<std::optional<std::string>> results;
    fixture.model().openCodexForApproval([&](auto text) { results.push_back(text); });
    fixture.base.executor.drain();
    EXPECT_EQ(results, std::vector<std::optional<std::string>>{c.result});
    EXPECT_EQ(fixture.base.workspace->openedByDefault,
              std::vector<std::string>{"codex://settings"});
    EXPECT_EQ(fixture.base.workspace->launched.size(), c.launches);
    EXPECT_EQ(fixture.base.executor.backgroundRuns(Priority::userInitiated), 0U)
        << "no command looked for";
  }
}

TEST(AppModelCodexTrust, WithoutTheAppOrTheCommandCodexIsNotFound) {
  HooksFixture fixture;
  // The login PATH names a directory the test never creates, so the command lookup finds nothing.
  fixture.base.loginPATH = (fixture.base.dir.path() / "empty-bin").string();
  std::vector<std::optional<std::string>> results;
  fixture.model().openCodexForApproval([&](auto text) { results.push_back(text); });
  fixture.base.executor.drain();
  EXPECT_EQ(results, std::vector<std::optional<std::string>>{"Codex를 찾지 못했어요"});
  EXPECT_EQ(fixture.base.executor.backgroundRuns(Priority::userInitiated), 1U)
      << "the login PATH is asked off the main thread";
}

TEST(AppModelCodexTrust, TheCommandOnThePathRunsInTheTerminal) {
  HooksFixture fixture;
  const fs::path bin = fixture.base.dir.path() / "bin";
  writeFile(bin / "codex", "#!/bin/sh\n");
  fs::permissions(bin / "codex", fs::perms::owner_all);
  fs::copy_file(fs::path(TEST_FIXTURES_DIR) / "fake-emulator", bin / "xterm");
  fs::create_symlink(bin / "xterm", bin / "x-terminal-emulator");
  // The two paths serve different searches: the terminal host's for the emulator, the login PATH
  // for the codex command.
  fixture.base.terminalHost.path = bin.string();
  fixture.base.loginPATH = bin.string();
  std::vector<std::optional<std::string>> results;
  fixture.model().openCodexForApproval([&](auto text) { results.push_back(text); });
  fixture.base.executor.drain();
  // Draining the manual executor may not be enough here, because the emulator runs as a real
  // process, so the test waits for the answer and then for the record file.
  EXPECT_TRUE(waitFor([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<std::optional<std::string>>{std::nullopt});
  EXPECT_TRUE(waitFor([&] { return fs::exists(bin / "record"); }));
  const fs::path scripts = fixture.base.support / "terminal-scripts";
  // Iterating a missing directory would throw, so the test stops here if no script directory was
  // made.
  ASSERT_TRUE(fs::exists(scripts));
  const auto script = fs::directory_iterator(scripts)->path();
  // The script must hold the full path of the codex that was found, not just the bare command
  // name.
  EXPECT_NE(readFile(script).find((bin / "codex").string()), std::string::npos);
}

}  // namespace
