/*
 * Runs removeEverything() on real files in a temporary folder and checks what is gone, what went
 * to the Trash and what was left alone. The call returns std::nullopt on success and a message for
 * the user on failure. On success the hooks and the login item are taken out, the support folder
 * moves to the Trash and the settings file disappears. The failure tests show that a step which
 * fails leaves the settings file and the support folder in place. After a success the model stays
 * usable but writes no more files.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "HooksFixture.h"
#include "L10n/L10n.h"

namespace {

namespace fs = std::filesystem;

// A model with its settings on disk, a Trash under its own data folder, and something in its
// support folder.
struct EraseFixture {
  explicit EraseFixture(bool codexFolder = true,
                        const nlohmann::json& stored = nlohmann::json::object())
      : hooks(stored, codexFolder),
        dataHome(hooks.base.dir.path() / "data"),
        trash("XDG_DATA_HOME", dataHome.string()) {
    // The path and the file must be in place before model() is first called below, so that the
    // model works on this file from the start.
    hooks.base.settingsFile = settingsFile();
    fs::create_directories(settingsFile().parent_path());
    writeFile(settingsFile(), stored.dump());
    AppModel& built = model();
    built.settings().setShowStripNames(false);  // a setting the file holds
    fs::create_directories(hooks.base.support);
    writeFile(hooks.base.support / "registry.json", "[]");
  }

  AppModel& model() { return hooks.model(); }
  fs::path settingsFile() const { return hooks.base.dir.path() / "config/Tovabrook/settings.json"; }
  // The desktop Trash keeps its items in Trash/files under XDG_DATA_HOME, each under its own name.
  // Pointing that variable into the temporary folder keeps the test out of the user's real Trash.
  fs::path trashed() const { return dataHome / "Trash/files/Tovabrook"; }
  fs::path actionLog() const { return hooks.base.support / "actions.log"; }

  // The order of these members matters, as they are initialised in the order declared: dataHome is
  // built from the folder in hooks, and trash takes its value from dataHome.
  HooksFixture hooks;
  fs::path dataHome;
  ScopedEnvironment trash;
};

TEST(AppModelErase, WithNothingInstalledOnlyTheFolderAndTheSettingsGo) {
  EraseFixture fixture;
  AppModel& model = fixture.model();
  ASSERT_TRUE(fs::exists(fixture.settingsFile()));
  EXPECT_EQ(model.removeEverything(), std::nullopt);
  EXPECT_FALSE(fs::exists(fixture.settingsFile()));
  EXPECT_FALSE(fs::exists(fixture.hooks.base.support));
  // Finding the file here shows that the folder was moved, not deleted.
  EXPECT_TRUE(fs::exists(fixture.trashed() / "registry.json"));
  EXPECT_FALSE(fs::exists(fixture.hooks.claudeSettings())) << "nothing was written into it";
  EXPECT_FALSE(fs::exists(fixture.hooks.codexDir() / "hooks.json"));
}

TEST(AppModelErase, WithoutASupportFolderOnlyTheShutDownAndTheSettingsRemain) {
  EraseFixture fixture;
  AppModel& model = fixture.model();
  // The fixture's constructor has made the folder, so it is removed again here. With nothing to
  // move, the erase still succeeds and does not even create Trash/files.
  fs::remove_all(fixture.hooks.base.support);
  EXPECT_EQ(model.removeEverything(), std::nullopt);
  EXPECT_FALSE(fs::exists(fixture.settingsFile()));
  EXPECT_FALSE(fs::exists(fixture.dataHome / "Trash/files"));
}

// Mended: the app runs on after the erase until its caller quits it, and nothing of it may
// bring the support folder or the settings back meanwhile.
TEST(AppModelErase, AfterAnEraseNothingWritesAgain) {
  EraseFixture fixture(true, nlohmann::json{{"codexHookInstalled", true}});
  AppModel& model = fixture.model();
  model.watchCodexTrust(true);
  // Polling has to be running first, or finding it stopped after the erase would prove nothing.
  ASSERT_TRUE(model.codexTrustPolling());
  EXPECT_EQ(model.removeEverything(), std::nullopt);
  EXPECT_FALSE(model.codexTrustPolling());

  // Four chances to write a file: a changed setting, a store tick, an action log line and the
  // timers that come due as the executor advances.
  model.settings().setStripHidden(true);
  model.store().tick();
  model.store().logIgnored(SessionAction::enter(), std::string("someone"), "app");
  fixture.hooks.base.executor.advance(10);
  EXPECT_FALSE(fs::exists(fixture.settingsFile()));
  EXPECT_FALSE(fs::exists(fixture.hooks.base.support));
  EXPECT_TRUE(model.settings().stripHidden()) << "kept in memory";
}

TEST(AppModelErase, AnUpdatePassAfterAnEraseLeavesNoFileBehind) {
  EraseFixture fixture;
  AppModel& model = fixture.model();
  model.launch();
  fixture.hooks.base.executor.drain();
  ASSERT_EQ(fixture.hooks.base.updateFetcher->calls.size(), 1u) << "checked at launch";
  EXPECT_EQ(model.removeEverything(), std::nullopt);

  // The clock and the executor move separately. The clock goes forward a day so that a check is
  // due, then the executor runs the timers that notice it.
  fixture.hooks.base.now = fixture.hooks.base.now + 86'400;
  fixture.hooks.base.executor.advance(3600);
  // This second call shows that the pass really ran, which gives the missing files below their
  // meaning.
  EXPECT_EQ(fixture.hooks.base.updateFetcher->calls.size(), 2u) << "a due pass ran";
  EXPECT_FALSE(fs::exists(fixture.settingsFile()));
  EXPECT_FALSE(fs::exists(fixture.hooks.base.support));
  EXPECT_EQ(model.updates().lastCheck(), fixture.hooks.base.now) << "kept in memory";
}

TEST(AppModelErase, TakesOutBothAgentsHooksAndTheLoginItem) {
  EraseFixture fixture;
  AppModel& model = fixture.model();
  // All three are asserted as installed, so the erase has something to remove in each place.
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  ASSERT_EQ(model.installCodexHooks(), std::nullopt);
  ASSERT_EQ(model.settings().setLaunchAtLogin(true), std::nullopt);
  ASSERT_TRUE(model.settings().launchAtLoginEnabled());
  EXPECT_EQ(model.removeEverything(), std::nullopt);
  EXPECT_FALSE(model.hooks().hasOurEntries());
  EXPECT_FALSE(model.codexHooks().hasOurEntries());
  EXPECT_FALSE(model.settings().launchAtLoginEnabled());
  EXPECT_FALSE(fs::exists(fixture.hooks.base.support));
}

TEST(AppModelErase, WithoutACodexFolderTheCodexStepIsSkipped) {
  // The stored flags claim that Codex hooks exist while the Codex folder does not. The erase must
  // neither fail on that nor create the folder.
  EraseFixture fixture(false,
                       nlohmann::json{{"codexHookInstalled", true}, {"codexHookHasEntries", true}});
  AppModel& model = fixture.model();
  EXPECT_EQ(model.removeEverything(), std::nullopt);
  EXPECT_FALSE(fs::exists(fixture.hooks.codexDir()));
}

TEST(AppModelErase, AnUnreadableClaudeFileStopsTheEraseAtOnce) {
  EraseFixture fixture;
  // The fixture has already built the model, so it is the erase itself that meets the broken file.
  // Nothing has been moved or deleted by then, as the checks below show.
  writeFile(fixture.hooks.claudeSettings(), "{ not json");
  AppModel& model = fixture.model();
  const auto text = model.removeEverything();
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->starts_with("~/.claude/settings.json을 읽지 못해서 그대로 뒀어요.")) << *text;
  EXPECT_TRUE(fs::exists(fixture.settingsFile()));
  EXPECT_TRUE(fs::exists(fixture.hooks.base.support));
}

TEST(AppModelErase, ATrashThatCannotBeMadeResumesTheStoreAndKeepsTheSettings) {
  EraseFixture fixture(true, nlohmann::json{{"codexHookInstalled", true}});
  writeFile(fixture.hooks.base.dir.path() / "plain-file", "");
  // A folder cannot be made beneath a plain file, whatever rights the user has. The model already
  // exists at this point, so the test also relies on the variable being read when the erase runs.
  const ScopedEnvironment blocked("XDG_DATA_HOME",
                                  (fixture.hooks.base.dir.path() / "plain-file/data").string());
  AppModel& model = fixture.model();
  model.watchCodexTrust(true);
  const auto text = model.removeEverything();
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->starts_with("토바브룩 폴더를 휴지통으로 옮기지 못했어요: ")) << *text;
  EXPECT_GT(text->size(), std::string("토바브룩 폴더를 휴지통으로 옮기지 못했어요: ").size())
      << "it names the error";
  EXPECT_TRUE(fs::exists(fixture.hooks.base.support / "registry.json"));
  EXPECT_TRUE(fs::exists(fixture.settingsFile()));
  EXPECT_TRUE(model.codexTrustPolling()) << "left as it was";
  // The store writes again.
  model.store().logIgnored(SessionAction::enter(), std::string("someone"), "app");
  EXPECT_TRUE(fs::exists(fixture.actionLog()));
  // Saving settings must work again as well: the new key has to reach the file on disk, not just
  // memory.
  model.settings().setStripHidden(true);
  EXPECT_NE(readFile(fixture.settingsFile()).find("stripHidden"), std::string::npos);
}

}  // namespace
