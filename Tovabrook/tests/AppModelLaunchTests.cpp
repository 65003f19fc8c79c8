/*
 * Follows launch() from what it does at once to what it leaves on the executor. Pins are migrated
 * and the welcome opens right away; the first refresh, the launch time, the other windows, the
 * update notice and the store's loop come when the executor is drained. An open welcome holds all
 * of that back until it closes. The stored settings choose the path: an empty set is a first
 * launch, while welcomeDone with a lastLaunch is a later one. RecordingOpener notes the windows
 * asked for as text, and Welcoming uses the app's own windows around a bare widget.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "HooksFixture.h"
#include "ModelFixture.h"
#include "ModelRegistry.h"
#include "Onboarding/WelcomeChoices.h"
#include "RecordingOpener.h"

namespace {

// The app's windows with a bare welcome whose choices the test reaches.
struct Welcoming {
  explicit Welcoming(nlohmann::json stored = nlohmann::json::object())
      : fixture(std::move(stored)) {
    // The maker has to be replaced before launch, which is when the welcome is built. It captures
    // this object, so a Welcoming must stay where it was made.
    fixture.appWindows().makers.welcomeView = [this](AppModel&, WelcomeChoices& made,
                                                     std::function<void()> close) {
      choices = &made;
      // Keeps the callback that ends the welcome properly. Closing the widget directly is the
      // other way out, and the model records the two differently.
      finish = std::move(close);
      return std::make_unique<QWidget>();
    };
  }

  AppModel& model() { return fixture.model(); }
  QWidget* welcome() { return fixture.appWindows().welcome(); }

  ModelFixture fixture;
  // The choices belong to the app's windows. A QPointer turns null when they are destroyed, so a
  // test can check it before use.
  QPointer<WelcomeChoices> choices;
  std::function<void()> finish;
};

// A session a reboot ended after the last launch, which the recovery offers to resume.
SessionEntry rebooted(Instant now) {
  SessionEntry entry = endedSession("s1", "one", now);
  entry.origin = SessionOrigin::terminal;
  entry.endReason = EndReason::reboot;
  return entry;
}

TEST(AppModelLaunch, RunsOnceAndEndsWithTheStoreLooping) {
  ModelFixture once;
  once.model().launch();
  once.executor.drain();

  ModelFixture twice;
  twice.model().launch();
  twice.model().launch();
  twice.executor.drain();
  // The first two calls cover a repeat before the queued work runs, this one a repeat after it.
  // The timers are compared with a model launched once, so a second loop would show as extra
  // timers whatever the normal number is.
  twice.model().launch();
  twice.executor.drain();

  EXPECT_TRUE(twice.model().launched());
  EXPECT_EQ(twice.warmLookups, 1);
  EXPECT_GT(once.executor.pendingTimers(), 0u);
  EXPECT_EQ(twice.executor.pendingTimers(), once.executor.pendingTimers());
}

TEST(AppModelLaunch, RefreshesOnceBeforeTheLoopStarts) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  // Draining first clears anything left from construction, so what is pending afterwards comes
  // from launch(). No timer exists right after the call: the loop starts only once the queued
  // refresh has run.
  fixture.executor.drain();
  model.launch();
  EXPECT_EQ(fixture.executor.pendingTimers(), 0u);
  fixture.executor.drain();
  EXPECT_GT(fixture.executor.pendingTimers(), 0u);
}

TEST(AppModelLaunch, RecordsTheLaunchTimeAfterTheFirstRefresh) {
  ModelFixture fixture(nlohmann::json{{"welcomeDone", true}, {"lastLaunch", 1'600'000'000.0}});
  fixture.model().launch();
  // The old time has to survive until the first refresh is over, because recovery offers sessions
  // that ended after it. Written any earlier, the new time would hide them.
  EXPECT_EQ(fixture.model().settings().lastLaunch(), Instant(1'600'000'000));
  fixture.executor.drain();
  EXPECT_EQ(fixture.model().settings().lastLaunch(), fixture.now);
}

TEST(AppModelLaunch, MigratesTheLegacyPinsOnce) {
  ModelFixture fixture(nlohmann::json{{"pinnedOnly", true}});
  AppModel& model = fixture.model();
  model.launch();
  EXPECT_TRUE(model.settings().stripOutMigrated());
  EXPECT_EQ(model.settings().defaults().object("pinnedOnly"), std::nullopt);
}

TEST(AppModelLaunch, SkipsTheMigrationOnceDone) {
  ModelFixture fixture(nlohmann::json{{"pinnedOnly", true}, {"stripOutMigrated", true}});
  AppModel& model = fixture.model();
  // With the flag already set, the call returns without touching the old key, which is why the key
  // is still there.
  model.migratePinsOnce();
  EXPECT_EQ(model.settings().defaults().object("pinnedOnly"), nlohmann::json(true));
}

TEST(AppModelLaunch, AFailedMigrationKeepsTheLegacyKeyAndTriesAgainLater) {
  ModelFixture fixture(nlohmann::json{{"pinnedOnly", true}});
  // A support folder under a plain file cannot be written, whoever runs the test.
  std::ofstream(fixture.dir.path() / "plain") << "x";
  // Changed before the model is asked for, since the model takes its support folder from the
  // fixture.
  fixture.support = fixture.dir.path() / "plain/support";
  AppModel& model = fixture.model();
  model.migratePinsOnce();
  // Both halves matter for another try: the flag must stay unset so that the migration runs again,
  // and the old key must stay so that there is something to migrate.
  EXPECT_FALSE(model.settings().stripOutMigrated());
  EXPECT_EQ(model.settings().defaults().object("pinnedOnly"), nlohmann::json(true));
}

TEST(AppModelLaunch, TheFirstLaunchWaitsForTheWelcomeThenOpensCorvelWithoutNotices) {
  ModelFixture fixture;
  // With a host set, the missing update notice at the end is due to the welcome and not to a build
  // without an update site.
  fixture.updateSite = UpdateSite{"https", "updates.example.org", 443};
  RecordingOpener windows;
  AppModel& model = fixture.model();
  model.setWindowOpener(&windows);
  model.launch();
  fixture.executor.drain();
  EXPECT_EQ(windows.asked, (std::vector<std::string>{"welcome opened claude"}));
  EXPECT_TRUE(model.welcomeOpen());
  EXPECT_EQ(fixture.executor.pendingTimers(), 0u) << "nothing runs on while it is open";
  // No launch time is written while the welcome is open; it follows once the welcome closes and
  // the queued work has run.
  EXPECT_EQ(model.settings().lastLaunch(), std::nullopt);

  // Closing lets the held-back part of the launch go on. The time is stored, the main window is
  // asked for and the loop starts, all in the next drain.
  windows.closeWelcome();
  EXPECT_FALSE(model.welcomeOpen());
  fixture.executor.drain();
  EXPECT_EQ(windows.asked, (std::vector<std::string>{"welcome opened claude", "corvel"}));
  EXPECT_EQ(model.settings().lastLaunch(), fixture.now);
  EXPECT_FALSE(model.settings().updateDisclosureShown()) << "the welcome's launch leaves it";
  EXPECT_EQ(model.toast(), std::nullopt);
  EXPECT_GT(fixture.executor.pendingTimers(), 0u);
}

TEST(AppModelLaunch, TheWelcomeStartsWithWhatTheFoldersShowAndHearsThePATHLater) {
  ModelFixture fixture;
  std::filesystem::create_directories(fixture.home() / ".codex");
  const auto bin = fixture.dir.path() / "bin";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "codex") << "#!/bin/sh\n";
  std::filesystem::permissions(bin / "codex", std::filesystem::perms::owner_all);
  // Each tool is visible in one way only at first: Codex has a folder, Claude does not. The
  // welcome opens at once with what the folders show, so it lists just codex; the PATH lookup runs
  // on the executor and finds both.
  fixture.loginPATH = bin.string();
  fixture.claudeOnPATH = true;
  // The fixture's home comes with this folder, so it has to go before Claude can count as not
  // found.
  std::filesystem::remove_all(fixture.home() / ".claude");
  RecordingOpener windows;
  fixture.model().setWindowOpener(&windows);
  fixture.model().launch();
  EXPECT_EQ(windows.asked, (std::vector<std::string>{"welcome opened codex"}));

  std::optional<ToolPresence::Found> late;
  fixture.model().detectTools([&](ToolPresence::Found found) { late = found; });
  fixture.executor.drain();
  EXPECT_EQ(late, (ToolPresence::Found{.claude = true, .codex = true}));

  // Nothing on the PATH and no folders: nothing found.
  ModelFixture bare;
  std::filesystem::remove_all(bare.home() / ".claude");
  // The optional separates a callback that reported nothing found from one that never ran. Only
  // the first equals an empty Found.
  std::optional<ToolPresence::Found> none;
  bare.model().detectTools([&](ToolPresence::Found found) { none = found; });
  bare.executor.drain();
  EXPECT_EQ(none, ToolPresence::Found{});
}

TEST(AppModelLaunch, TheLateDetectionReachesTheWelcomesChoices) {
  Welcoming welcoming;
  welcoming.fixture.claudeOnPATH = true;
  std::filesystem::remove_all(welcoming.fixture.home() / ".claude");
  welcoming.model().launch();
  ASSERT_TRUE(welcoming.choices);
  EXPECT_FALSE(welcoming.choices->claudeFound());
  // The lookup's answer arrives here, in choices already on screen. It marks Claude as found and
  // also selects it, while Codex stays not found.
  welcoming.fixture.executor.drain();
  EXPECT_TRUE(welcoming.choices->claudeFound());
  EXPECT_TRUE(welcoming.choices->claude());
  EXPECT_FALSE(welcoming.choices->codexFound());
}

TEST(AppModelLaunch, AWelcomeClosedUnfinishedComesBackAndTheCheckerNeverChecks) {
  Welcoming first;
  first.model().launch();
  ASSERT_NE(first.welcome(), nullptr);
  // Closes the window without the finish callback, as a user would with the title bar. This is
  // stored as closed but not done.
  first.welcome()->close();
  first.fixture.executor.drain();
  EXPECT_TRUE(first.model().settings().welcomeClosed());
  EXPECT_FALSE(first.model().settings().welcomeDone());

  // Starts from the flags the first run left behind. A stored launch time alone does not count as
  // having finished the welcome, so it is shown again.
  Welcoming second(nlohmann::json{{"lastLaunch", 1'600'000'000.0}, {"welcomeClosed", true}});
  second.model().launch();
  ASSERT_NE(second.welcome(), nullptr) << "shown again";
  second.welcome()->close();
  second.fixture.executor.drain();
  // A day on the clock and three hours of timers are enough for a check to fall due, so the empty
  // call list means that checks are held back until the welcome is finished.
  second.fixture.now = second.fixture.now + 86'400;
  second.fixture.executor.advance(3 * 3600);
  EXPECT_TRUE(second.fixture.updateFetcher->calls.empty());
}

TEST(AppModelLaunch, AFinishedWelcomeRecordsItselfAndLetsTheCheckerRun) {
  Welcoming welcoming;
  welcoming.model().launch();
  ASSERT_TRUE(welcoming.choices);
  // Finishing takes two steps in this order: the choices are written to the settings, then the
  // callback closes the window. After that welcomeClosed stays false, and one update check runs in
  // the drain.
  welcoming.choices->apply(welcoming.model().settings(), false);
  welcoming.finish();
  EXPECT_EQ(welcoming.welcome(), nullptr);
  EXPECT_FALSE(welcoming.model().welcomeOpen());
  welcoming.fixture.executor.drain();
  EXPECT_FALSE(welcoming.model().settings().welcomeClosed());
  EXPECT_EQ(welcoming.fixture.updateFetcher->calls.size(), 1u);
}

TEST(AppModelLaunch, TheUpdateNoticeComesOnceWhenChecksAreOnAndTheBuildHasAHost) {
  const struct {
    bool checks;
    bool host;
    bool notice;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    ModelFixture fixture(nlohmann::json{
        {"welcomeDone", true}, {"lastLaunch", 1'600'000'000.0}, {"checkForUpdates", c.checks}});
    if (c.host) fixture.updateSite = UpdateSite{"https", "updates.example.org", 443};
    AppModel& model = fixture.model();
    model.launch();
    fixture.executor.drain();
    // The flag is set in all three rows, even where no notice appears, so the question is settled
    // on this launch either way.
    EXPECT_TRUE(model.settings().updateDisclosureShown()) << c.checks << c.host;
    ASSERT_EQ(model.toast().has_value(), c.notice) << c.checks << c.host;
    // Rows without a notice end here, as the checks below dereference the toast.
    if (!c.notice) continue;
    EXPECT_EQ(model.toast()->id, "update-notice");
    EXPECT_EQ(model.toast()->kind, ToastKind::notice);
    EXPECT_EQ(model.toast()->stripOutBefore, std::nullopt);
    EXPECT_EQ(
        model.toast()->text,
        "하루에 한 번 updates.example.org에 새 버전이 있는지 물어봐요. 설정에서 끌 수 있어요.");
  }

  // The same kind of launch with the flag already stored: the notice must not come a second time.
  ModelFixture shown(nlohmann::json{
      {"welcomeDone", true}, {"lastLaunch", 1'600'000'000.0}, {"updateDisclosureShown", true}});
  shown.updateSite = UpdateSite{"https", "updates.example.org", 443};
  shown.model().launch();
  shown.executor.drain();
  EXPECT_EQ(shown.model().toast(), std::nullopt);
}

TEST(AppModelLaunch, OpensCorvelOnlyOnTheFirstLaunchAndOffersTheRebootedSessions) {
  ModelFixture later(nlohmann::json{{"welcomeDone", true}, {"lastLaunch", 1'600'000'000.0}});
  // The registry is written before the model is asked for. The session ended after the stored
  // launch time, so one session is offered, and the main window is not opened because this is not
  // the first launch.
  writeRegistry(later, {rebooted(later.now)});
  RecordingOpener windows;
  later.model().setWindowOpener(&windows);
  later.model().launch();
  later.executor.drain();
  EXPECT_EQ(windows.asked, (std::vector<std::string>{"recovery 1"}));

  // Past the next launch the same session is no longer offered.
  windows.asked.clear();
  ModelFixture again(
      nlohmann::json{{"welcomeDone", true}, {"lastLaunch", later.now.secondsSince1970()}});
  writeRegistry(again, {rebooted(later.now)});
  again.model().setWindowOpener(&windows);
  again.model().launch();
  again.executor.drain();
  EXPECT_TRUE(windows.asked.empty());
}

// Notes whether the question was stored as asked when it came.
struct AskingOpener : RecordingOpener {
  // Keeps a reference to the model, which therefore has to outlive the opener.
  explicit AskingOpener(AppModel& asking) : model(asking) {}
  void showCodexAsk() override {
    RecordingOpener::showCodexAsk();
    // Reads the setting at the moment the window is asked for. It has to be true already: once
    // stored, the question does not come back, even if the app quits while it is open.
    storedFirst = model.settings().codexAskShown();
  }
  AppModel& model;
  bool storedFirst = false;
};

TEST(AppModelLaunch, CodexPresentUnaskedAndWithoutHooksIsAskedAfterTheRecovery) {
  ModelFixture fixture(nlohmann::json{{"welcomeDone", true}, {"lastLaunch", 1'600'000'000.0}});
  std::filesystem::create_directories(fixture.home() / ".codex");
  writeRegistry(fixture, {rebooted(fixture.now)});
  AskingOpener windows(fixture.model());
  fixture.model().setWindowOpener(&windows);
  fixture.model().launch();
  fixture.executor.drain();
  // Both windows are due on this launch, and the order is part of the check: recovery first, then
  // the question.
  EXPECT_EQ(windows.asked, (std::vector<std::string>{"recovery 1", "codex ask"}));
  EXPECT_TRUE(windows.storedFirst);
}

TEST(AppModelLaunch, NoCodexQuestionAfterAWelcomeOrOnceAskedOrWithHooksOrWithoutCodex) {
  const nlohmann::json later{{"welcomeDone", true}, {"lastLaunch", 1.0}};
  nlohmann::json asked = later;
  asked["codexAskShown"] = true;
  const struct {
    nlohmann::json stored;
    bool codexFolder;
    bool hooks;
  } cases[] = {
      {nlohmann::json::object(), true, false},
      {asked, true, false},
      {later, true, true},
      {later, false, false},
  };
  for (const auto& c : cases) {
    HooksFixture fixture(c.stored, c.codexFolder);
    if (c.hooks) {
      ASSERT_EQ(fixture.model().codexHooks().install(), std::nullopt);
    }
    RecordingOpener windows;
    fixture.model().setWindowOpener(&windows);
    fixture.model().launch();
    // Only the first row shows a welcome and fills in this callback; calling an empty
    // std::function would throw. Closing it lets the launch run on to the point where the question
    // could come.
    if (windows.closeWelcome) windows.closeWelcome();
    fixture.base.executor.drain();
    EXPECT_EQ(std::count(windows.asked.begin(), windows.asked.end(), "codex ask"), 0)
        << c.stored.dump() << c.hooks;
  }
}

TEST(AppModelLaunch, TheCodexQuestionOpensInAWindowOfItsOwn) {
  ModelFixture fixture(nlohmann::json{{"welcomeDone", true}, {"lastLaunch", 1'600'000'000.0}});
  std::filesystem::create_directories(fixture.home() / ".codex");
  // No opener is set here, so the model goes through the app's real windows.
  fixture.model().launch();
  fixture.executor.drain();
  int asks = 0;
  // Hidden windows may still be in Qt's list, so only visible ones with the matching title are
  // counted. Exactly one means the question is a top-level window and was opened once.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowTitle() == QString::fromUtf8("Codex 훅")) ++asks;
  EXPECT_EQ(asks, 1);
}

}  // namespace
