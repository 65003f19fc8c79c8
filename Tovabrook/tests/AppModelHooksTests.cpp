/*
 * Installs, removes and refreshes the hooks of Claude Code and Codex on real files from
 * HooksFixture. Their state lives in several places: each agent's own file, the flags in the
 * settings, the flags the model holds for Claude and the approval tracking in codexTrust(). The
 * tests check that these agree after each operation. The flags are refreshed even when a Codex
 * install or removal fails, while the approval tracking starts over only on success. Both agents
 * share one helper in the support folder, which goes when the last of them is uninstalled.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "HooksFixture.h"
#include "L10n/L10n.h"
#include "SignalCount.h"

namespace {

namespace fs = std::filesystem;

TEST(AppModelHooks, InstallingCodexHooksStartsTheApprovalOver) {
  HooksFixture fixture(nlohmann::json{{"codexHookSeen", true}});
  AppModel& model = fixture.model();
  EXPECT_EQ(model.installCodexHooks(), std::nullopt);
  EXPECT_TRUE(model.settings().codexHookInstalled());
  EXPECT_TRUE(model.settings().codexHookHasEntries());
  // The stored flag came from an earlier approval. A fresh install clears it and stamps the
  // current time, so the status goes back to waiting until the hook is heard again.
  EXPECT_FALSE(model.settings().codexHookSeen());
  EXPECT_EQ(model.codexTrust().installedAt, fixture.base.now);
  EXPECT_EQ(model.codexHookStatus().kind, CodexHookStatus::Kind::waitingForApproval);
  EXPECT_TRUE(fs::exists(fixture.codexDir() / "hooks.json"));
}

TEST(AppModelHooks, AFailedCodexInstallSaysWhyAndStillRefreshesTheFlags) {
  HooksFixture fixture(nlohmann::json{{"codexHookSeen", true}, {"codexHookInstalled", true}});
  writeFile(fixture.codexDir() / "hooks.json", "{ not json");
  AppModel& model = fixture.model();
  const auto text = model.installCodexHooks();
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->starts_with("~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요.")) << *text;
  // A file that cannot be parsed gives two different answers: the hooks cannot be confirmed, so
  // installed turns false, yet they cannot be ruled out, so has-entries turns true.
  EXPECT_FALSE(model.settings().codexHookInstalled());
  EXPECT_TRUE(model.settings().codexHookHasEntries()) << "an unreadable file may hold ours";
  EXPECT_TRUE(model.settings().codexHookSeen()) << "the tracking stays";
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::off());
}

TEST(AppModelHooks, StoringTheClaudeStatusSignalsOnlyChanges) {
  HooksFixture fixture;
  AppModel& model = fixture.model();
  const SignalCount installed(&model, &AppModel::hookInstalledChanged);
  const SignalCount entries(&model, &AppModel::hookHasEntriesChanged);
  // Nothing is installed yet, so this stores the value the model already has and must stay silent.
  // After the install, the first of the two calls signals and the second repeats it.
  model.storeHookStatus();
  EXPECT_EQ(installed.count(), 0);
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  model.storeHookStatus();
  model.storeHookStatus();
  EXPECT_TRUE(model.hookInstalled());
  EXPECT_TRUE(model.hookHasEntries());
  EXPECT_TRUE(model.settings().claudeHookInstalled());
  EXPECT_TRUE(model.settings().claudeHookHasEntries());
  EXPECT_EQ(installed.count(), 1);
  EXPECT_EQ(entries.count(), 1);
}

TEST(AppModelHooks, SharedFilesStayWhileTheOtherAgentKeepsItsHooks) {
  HooksFixture fixture;
  AppModel& model = fixture.model();
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  ASSERT_EQ(model.installCodexHooks(), std::nullopt);
  const fs::path helper = fixture.base.support / "corvel-hook";
  ASSERT_TRUE(fs::exists(helper));

  // Removing Claude's hooks must leave the shared helper, as Codex's entries still point to it.
  // Only the second removal below may delete the file.
  EXPECT_EQ(model.uninstallHooks(), std::nullopt);
  EXPECT_FALSE(model.hookHasEntries());
  EXPECT_FALSE(model.settings().claudeHookHasEntries());
  EXPECT_TRUE(fs::exists(helper)) << "Codex still runs it";

  // Set by hand so that the reset is visible: a successful removal has to clear this, the stored
  // flag and the install time together.
  model.codexTrust().seen = true;
  EXPECT_EQ(model.uninstallCodexHooks(), std::nullopt);
  EXPECT_FALSE(fs::exists(helper));
  EXPECT_FALSE(model.settings().codexHookInstalled());
  EXPECT_FALSE(model.settings().codexHookSeen());
  EXPECT_FALSE(model.codexTrust().seen);
  EXPECT_EQ(model.codexTrust().installedAt, std::nullopt);
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::off());
}

TEST(AppModelHooks, WithCodexHiddenTheStoredFlagDecidesWhatStays) {
  HooksFixture fixture(nlohmann::json{{"showCodexSessions", false}, {"codexHookHasEntries", true}});
  AppModel& model = fixture.model();
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  EXPECT_EQ(model.uninstallHooks(), std::nullopt);
  // No Codex hooks file was written in this test, so only the stored flag can be what keeps the
  // helper. While Codex is hidden, that flag stands in for reading its file.
  EXPECT_TRUE(fs::exists(fixture.base.support / "corvel-hook"));
}

TEST(AppModelHooks, AFailedCodexRemovalKeepsTheTrackingButRefreshesTheFlags) {
  HooksFixture fixture(nlohmann::json{{"codexHookSeen", true}, {"codexHookInstalled", true}});
  writeFile(fixture.codexDir() / "hooks.json", "{ not json");
  AppModel& model = fixture.model();
  // Set here so that clearing it by mistake would show. The removal fails on the broken file, and
  // tracking survives although the installed flag is refreshed to false.
  model.codexTrust().seen = true;
  const auto text = model.uninstallCodexHooks();
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(model.codexTrust().seen);
  EXPECT_TRUE(model.settings().codexHookSeen());
  EXPECT_FALSE(model.settings().codexHookInstalled());
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::off());
}

TEST(AppModelHooks, FoldersArePresentOnlyAsFolders) {
  HooksFixture fixture({}, false);
  // The fixture was told not to make the Codex folder, which leaves its name free for a plain
  // file. Existing under that name is not enough; it has to be a folder.
  writeFile(fixture.codexDir(), "not a folder");
  AppModel& model = fixture.model();
  EXPECT_FALSE(model.codexFolderPresent());
  EXPECT_TRUE(model.claudeFolderPresent());
  fs::remove(fixture.codexDir());
  fs::create_directories(fixture.codexDir());
  // The same model gives a new answer once the folder exists, so presence is looked up on each
  // call and not remembered.
  EXPECT_TRUE(model.codexFolderPresent());
}

TEST(AppModelHooks, TheCodexStatusIsRefreshedOnlyWhileCodexIsShownAndThere) {
  struct Case {
    bool shown;
    bool folder;
    bool refreshed;
  };
  for (const Case c :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    HooksFixture fixture(nlohmann::json{{"showCodexSessions", c.shown}}, c.folder);
    AppModel& model = fixture.model();
    if (c.folder) {
      // This goes straight to the installer and leaves the settings flag unset, so only the
      // refresh can set it. In the second row the hooks are on disk, but Codex is hidden and the
      // flag stays false.
      ASSERT_EQ(model.codexHooks().install(), std::nullopt);
    }
    model.refreshCodexHookStatus();
    EXPECT_EQ(model.settings().codexHookInstalled(), c.refreshed) << c.shown << c.folder;
  }
}

TEST(AppModelHooks, LaunchWithClaudeHiddenTakesTheStoredFlags) {
  // The flags say installed while Claude Code's file says nothing: it is not read.
  HooksFixture fixture(nlohmann::json{{"showClaudeSessions", false},
                                      {"claudeHookInstalled", true},
                                      {"claudeHookHasEntries", true}});
  AppModel& model = fixture.model();
  model.launch();
  EXPECT_TRUE(model.hookInstalled());
  EXPECT_TRUE(model.hookHasEntries());
  EXPECT_FALSE(fs::exists(fixture.claudeSettings()));
}

TEST(AppModelHooks, LaunchReadsBothAgentsAndRecopiesTheHelpers) {
  HooksFixture fixture;
  AppModel& model = fixture.model();
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  ASSERT_EQ(model.codexHooks().install(), std::nullopt);
  // The helper is deleted after the installs, while both agents' files still refer to it. Launch
  // has to put it back.
  fs::remove(fixture.base.support / "corvel-hook");
  model.launch();
  EXPECT_TRUE(model.hookInstalled());
  EXPECT_TRUE(model.settings().claudeHookInstalled());
  EXPECT_TRUE(model.settings().codexHookInstalled());
  EXPECT_TRUE(fs::exists(fixture.base.support / "corvel-hook")) << "copied again";
}

TEST(AppModelHooks, LaunchMigratesLegacyClaudeCommands) {
  HooksFixture fixture;
  const std::string legacy = (fixture.base.support / "hook.sh").string();
  // The old command sits where Claude Code keeps its hooks: an event name, then a list of matcher
  // groups, each with its own list of commands. The arrays are spelled out because bare braces
  // leave nlohmann::json to guess between an array and an object.
  writeFile(fixture.claudeSettings(),
            nlohmann::json{
                {"hooks",
                 {{"Stop", nlohmann::json::array(
                               {{{"matcher", ""},
                                 {"hooks", nlohmann::json::array(
                                               {{{"type", "command"}, {"command", legacy}}})}}})}}}}
                .dump());
  AppModel& model = fixture.model();
  ASSERT_TRUE(model.hooks().needsMigration());
  model.launch();
  EXPECT_FALSE(model.hooks().needsMigration());
  // Entries remain after the migration, so the old command was replaced and not merely taken out.
  EXPECT_TRUE(model.hookHasEntries());
}

}  // namespace
