/*
 * Builds an AppModel through ModelFixture and checks it before launch() is called: the callbacks
 * its store holds, the values it starts from and the signals it emits when a value changes. The
 * fixture takes the stored settings as JSON and supplies the folders, the clock and the executor.
 * Tests that need other files on disk write them before asking the fixture for the model. Signals
 * are counted with SignalCount, so a change and a repeat of the same value can be told apart.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Hooks/HookInstallerError.h"
#include "ModelFixture.h"
#include "SignalCount.h"

namespace {

// False has two meanings here: there was no failure, or the failure is of some other kind. The
// pointer is null in both cases, so the kind is read only when the variant really holds a
// HookInstallerError.
bool isMissingHookScript(const std::optional<HookFailure>& failure) {
  const auto* error = failure ? std::get_if<HookInstallerError>(&*failure) : nullptr;
  return error && error->kind == HookInstallerError::Kind::missingHookScript;
}

void writeExecutable(const std::filesystem::path& path) {
  // An ofstream does not create missing folders, so the parent comes first. The stream below is a
  // temporary, closed at the end of its statement, so the content is written before the
  // permissions change.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/sh\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(AppModelConstruction, WiresTheStoreWithoutStartingIt) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  CorvelStore& store = model.store();
  EXPECT_TRUE(store.onOpenURL);
  EXPECT_TRUE(store.codexAppInstalled);
  EXPECT_TRUE(store.openMode);
  EXPECT_TRUE(store.onOpenDesktopApp);
  EXPECT_TRUE(store.codexCommand);
  EXPECT_TRUE(store.onStateChange);
  EXPECT_TRUE(store.onRunInTerminal);
  EXPECT_TRUE(store.onFocusTerminal);
  EXPECT_TRUE(store.onActivateApp);
  EXPECT_FALSE(store.onTransition);

  // Draining lets anything the constructor may have queued run first. Zero timers and zero lookups
  // then mean that construction starts nothing, not that the work is still waiting.
  fixture.executor.drain();
  EXPECT_EQ(fixture.executor.pendingTimers(), 0u);
  EXPECT_FALSE(model.launched());
  EXPECT_EQ(fixture.warmLookups, 0);
}

TEST(AppModelConstruction, StartsFromTheInitialValues) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  EXPECT_EQ(model.selection(), std::nullopt);
  EXPECT_EQ(model.heldSelection(), std::nullopt);
  EXPECT_FALSE(model.holding());
  EXPECT_FALSE(model.welcomeOpen());
  EXPECT_EQ(model.settingsPane(), SettingsPane::view);
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::off());
  EXPECT_EQ(model.stripFrame, std::nullopt);
  EXPECT_EQ(model.stripEdge, DockEdge::bottom);
  EXPECT_TRUE(model.seats.empty());
  EXPECT_EQ(model.drops(), 0);
  EXPECT_EQ(fixture.appWindows().corvel(), nullptr);
  EXPECT_EQ(model.supportDir(), fixture.support.string());
  EXPECT_EQ(model.terminalScriptsDir(), (fixture.support / "terminal-scripts").string());
  EXPECT_EQ(model.claudeDir(), (fixture.home() / ".claude").string());
  EXPECT_EQ(model.codexDir(), (fixture.home() / ".codex").string());
  EXPECT_EQ(model.toolHome(), fixture.home().string());
  EXPECT_EQ(model.home(), fixture.home().string());
}

TEST(AppModelConstruction, TakesTheSettingsThresholdsAndVisibility) {
  ModelFixture fixture(
      nlohmann::json{{"showCodexSessions", false}, {"hiddenFolders", {"/work/secret"}}});
  AppModel& model = fixture.model();
  EXPECT_EQ(model.store().thresholds.value(), model.settings().thresholds());
  EXPECT_EQ(model.store().visibility.value(), model.settings().visibility());
  // The comparisons above would also hold if both sides had ignored the stored JSON. This pins one
  // value that can only come from it.
  EXPECT_FALSE(model.store().visibility.value().showCodexSessions);
}

TEST(AppModelConstruction, WithoutAHelperBothInstallersHaveNone) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  EXPECT_TRUE(isMissingHookScript(model.hooks().install()));
  EXPECT_TRUE(isMissingHookScript(model.codexHooks().install()));
}

TEST(AppModelConstruction, TakesTheHelperBesideTheApp) {
  ModelFixture fixture;
  writeExecutable(fixture.appFolder / "corvel-hook");
  AppModel& model = fixture.model();
  // std::nullopt means success. Installing leaves two things behind: a copy of the helper in the
  // support folder and Claude's settings file under the home folder.
  EXPECT_EQ(model.hooks().install(), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(fixture.support / "corvel-hook"));
  EXPECT_TRUE(std::filesystem::exists(fixture.home() / ".claude/settings.json"));
}

TEST(AppModelConstruction, TellsTheCodexHookStatusFromTheSettings) {
  struct Case {
    nlohmann::json stored;
    CodexHookStatus status;
  };
  // The installed flag is looked at first, then the seen flag: not installed is off, installed but
  // not seen is waiting with zero counts, and both together are working.
  for (const auto& [stored, status] : {
           Case{nlohmann::json::object(), CodexHookStatus::off()},
           Case{{{"codexHookInstalled", true}}, CodexHookStatus::waitingForApproval(0, 0)},
           Case{{{"codexHookInstalled", true}, {"codexHookSeen", true}},
                CodexHookStatus::working()},
       }) {
    ModelFixture fixture(stored);
    EXPECT_EQ(fixture.model().codexHookStatus(), status) << stored.dump();
  }
}

TEST(AppModelConstruction, SignalsTheCodexHookStatusOnlyWhenItChanges) {
  ModelFixture fixture(nlohmann::json{{"codexHookInstalled", true}});
  AppModel& model = fixture.model();
  SignalCount changes(&model, &AppModel::codexHookStatusChanged);
  // The model already started as waiting from the stored flag, so working the status out again
  // gives the same value and no signal.
  model.updateCodexHookStatus();
  EXPECT_EQ(changes.count(), 0);
  model.codexTrust().heard(fixture.now, true);
  model.updateCodexHookStatus();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::working());
  // Clearing the installed flag outweighs having heard from the hook: the status goes from working
  // to off, which is the second change.
  model.settings().setCodexHookInstalled(false);
  model.updateCodexHookStatus();
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(model.codexHookStatus(), CodexHookStatus::off());
}

TEST(AppModelConstruction, ReemitsEachStoreValueOnlyWhenItChanges) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  SignalCount friends(&model, &AppModel::storeFriendsChanged);
  SignalCount past(&model, &AppModel::storePastFriendsChanged);
  SignalCount waking(&model, &AppModel::storeWakingChanged);
  Friend one;
  one.id = "a";
  model.store().friends.set({one});
  // The same list again must not signal, so friends ends at one. The past list is not touched and
  // stays at zero.
  model.store().friends.set({one});
  model.store().waking.set({"a"});
  EXPECT_EQ(friends.count(), 1);
  EXPECT_EQ(past.count(), 0);
  EXPECT_EQ(waking.count(), 1);
}

TEST(AppModelConstruction, SignalsTheDropsOnlyWhenTheyChange) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  SignalCount drops(&model, &AppModel::dropsChanged);
  // The counter starts at zero, so the calls are 0 to 1, 1 to 1 and 1 to 2: three calls and two
  // signals.
  model.setDrops(1);
  model.setDrops(1);
  model.setDrops(2);
  EXPECT_EQ(model.drops(), 2);
  EXPECT_EQ(drops.count(), 2);
}

}  // namespace
