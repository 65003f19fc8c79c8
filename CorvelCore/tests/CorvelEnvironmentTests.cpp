/*
 * Checks the settings and paths a CorvelEnvironment holds, both when built by hand and when made
 * by live from a home folder. The tests of live use a temporary home, so the folder it creates,
 * and that folder's mode, can be checked on disk without touching the user's own. They also cover
 * a support folder that already exists and one that cannot be made.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <sys/stat.h>
#include <unistd.h>

#include "Commands/ProcessRunner.h"
#include "Environment/CorvelEnvironment.h"
#include "FakeProcessProbe.h"
#include "FileText.h"
#include "Process/SystemProcessProbe.h"
#include "Process/SystemProcessSignalling.h"
#include "TempDir.h"

namespace {

using Path = std::filesystem::path;

// Answers with an empty CommandOutput and starts no process.
class SilentRunner : public CommandRunning {
 public:
  CommandResult run(const std::vector<std::string>&, const std::string&) override {
    return CommandOutput{};
  }
};

// The mask keeps the permission and special bits and drops the file type, so the result compares
// directly with values such as 0700. A failed stat gives 0, which makes a missing folder fail
// those comparisons.
mode_t modeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

TEST(CorvelEnvironment, ElevenFieldsAndTheDefaultsForTheRest) {
  const auto probe = std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant(0));
  const auto runner = std::make_shared<SilentRunner>();
  // Only the first eleven values are passed; the checks from desktopOpenTimeout on cover what the
  // constructor fills in itself.
  CorvelEnvironment environment(
      "/s", "/j", "/support", std::nullopt, probe, runner, [] { return Instant(1700000000.5); },
      0.25, 3, 0.5, 1.5);
  EXPECT_EQ(environment.sessionsDir, Path("/s"));
  EXPECT_EQ(environment.jobsDir, Path("/j"));
  EXPECT_EQ(environment.supportDir, Path("/support"));
  EXPECT_EQ(environment.projectsDir, std::nullopt);
  // Compares the pointers: the environment must hold this very probe, not a copy.
  EXPECT_EQ(environment.probe, probe);
  EXPECT_EQ(environment.runner, runner);
  EXPECT_EQ(environment.clock(), Instant(1700000000.5));
  EXPECT_EQ(environment.pollInterval, 0.25);
  EXPECT_EQ(environment.rcWaitTimeout, 3);
  EXPECT_EQ(environment.rcWaitInterval, 0.5);
  EXPECT_EQ(environment.restoreSpacing, 1.5);
  EXPECT_EQ(environment.desktopOpenTimeout, 15);
  EXPECT_EQ(environment.claudeAppSessionsDir, std::nullopt);
  EXPECT_EQ(environment.claudeScratchDir, std::nullopt);
  EXPECT_EQ(environment.claudeSettingsURL, std::nullopt);
  EXPECT_EQ(environment.codexDir, std::nullopt);
  EXPECT_EQ(environment.hookHelperURL, std::nullopt);
  EXPECT_NE(dynamic_cast<SystemProcessSignalling*>(environment.signal.get()), nullptr)
      << "signals go to the system by default";

  // These four paths are derived from supportDir, so they follow whatever folder was passed in.
  EXPECT_EQ(environment.registryURL(), Path("/support/registry.json"));
  EXPECT_EQ(environment.hookLogURL(), Path("/support/hook-events.jsonl"));
  EXPECT_EQ(environment.hookOffsetURL(), Path("/support/hook-events.offset"));
  EXPECT_EQ(environment.actionLogURL(), Path("/support/actions.log"));
}

TEST(CorvelEnvironment, LiveBuildsEveryPathFromTheHome) {
  TempDir home;
  const std::string h = home.path().string();
  const auto environment = CorvelEnvironment::live(h);
  EXPECT_EQ(environment.sessionsDir, Path(h + "/.claude/sessions"));
  EXPECT_EQ(environment.jobsDir, Path(h + "/.claude/jobs"));
  EXPECT_EQ(environment.supportDir, Path(h + "/.local/share/Tovabrook"));
  EXPECT_EQ(environment.projectsDir, Path(h + "/.claude/projects"));
  EXPECT_EQ(environment.claudeAppSessionsDir, Path(h + "/.config/Claude/claude-code-sessions"));
  EXPECT_EQ(environment.claudeScratchDir, Path(h + "/.config/Claude/scratch-workspaces"));
  EXPECT_EQ(environment.claudeSettingsURL, Path(h + "/.claude/settings.json"));
  EXPECT_EQ(environment.codexDir, Path(h + "/.codex"));
  // live leaves the helper unset, unlike the other optional paths, which it derives from the home.
  EXPECT_EQ(environment.hookHelperURL, std::nullopt);
  EXPECT_EQ(environment.registryURL(), Path(h + "/.local/share/Tovabrook/registry.json"));
  // The folder is open to its owner only, and live has to set up the missing parents under the
  // empty home as well.
  EXPECT_EQ(modeOf(h + "/.local/share/Tovabrook"), 0700u);
  EXPECT_FALSE(std::filesystem::exists(h + "/.claude")) << "only the support folder is made";
}

TEST(CorvelEnvironment, LiveHoldsTheSystemProbeAndTheSharedRunner) {
  TempDir home;
  const auto environment = CorvelEnvironment::live(home.path().string());
  EXPECT_NE(dynamic_cast<SystemProcessProbe*>(environment.probe.get()), nullptr);
  const auto* runner = dynamic_cast<ProcessRunner*>(environment.runner.get());
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->executable(), std::nullopt);
  EXPECT_EQ(runner->timeout(), 60);
  // Compares with the process-wide locator, so runners made by live use one kept command lookup
  // instead of each doing their own.
  EXPECT_EQ(runner->locator(), ProcessRunner::sharedLocator());
  EXPECT_EQ(environment.pollInterval, 2);
  EXPECT_EQ(environment.rcWaitTimeout, 30);
  EXPECT_EQ(environment.rcWaitInterval, 2);
  EXPECT_EQ(environment.restoreSpacing, 5);
  EXPECT_EQ(environment.desktopOpenTimeout, 15);
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The clock is read a moment after now, so the check allows 5 seconds; it mainly proves that the
  // unit is seconds since 1970.
  EXPECT_NEAR(environment.clock().secondsSince1970(), now, 5);
  EXPECT_NE(dynamic_cast<SystemProcessSignalling*>(environment.signal.get()), nullptr);
}

TEST(CorvelEnvironment, AnExistingSupportFolderKeepsItsMode) {
  TempDir home;
  const std::string support = home / ".local/share/Tovabrook";
  // The folder is made first and given 0755 explicitly, so the umask has no influence. The mode
  // differs from the 0700 of a new folder, which would show up if live changed it.
  std::filesystem::create_directories(support);
  ::chmod(support.c_str(), 0755);
  CorvelEnvironment::live(home.path().string());
  EXPECT_EQ(modeOf(support), 0755u);
}

TEST(CorvelEnvironment, LiveStillGivesTheEnvironmentWhenTheSupportFolderCannotBeMade) {
  TempDir home;
  std::filesystem::create_directories(home / ".local");
  // A plain file in place of the parent makes creating the support folder fail, whatever rights
  // the test runs with.
  writeFile(home / ".local/share", "a file where a folder should be");
  const auto environment = CorvelEnvironment::live(home.path().string());
  EXPECT_EQ(environment.supportDir, Path(home / ".local/share/Tovabrook"));
  // A path below a plain file counts as not existing, so this gives false and does not throw.
  EXPECT_FALSE(std::filesystem::exists(environment.supportDir));
  EXPECT_EQ(environment.hookLogURL(), Path(home / ".local/share/Tovabrook/hook-events.jsonl"));
}

}  // namespace
