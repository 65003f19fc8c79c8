/*
 * Changes settings on a live model and checks what reaches the store, the agents' hooks and the
 * window opener, and in what order. The tests act through the settings' setters and read the
 * results at once, without waiting or refreshing in between. Repeating a value must push nothing,
 * and values stored before the model is built must already be in the store when it is ready.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HooksFixture.h"
#include "ModelRegistry.h"
#include "RecordingOpener.h"
#include "SignalCount.h"

namespace {

using nlohmann::json;

// The store's and the hooks' changes in the order they came.
struct Changes {
  explicit Changes(AppModel& model) {
    QObject::connect(&model, &AppModel::storeVisibilityChanged, &context,
                     [this] { seen.emplace_back("visibility"); });
    QObject::connect(&model, &AppModel::hookInstalledChanged, &context,
                     [this] { seen.emplace_back("claude hooks"); });
    QObject::connect(&model.settings(), &AppSettings::codexHookInstalledChanged, &context,
                     [this] { seen.emplace_back("codex hooks"); });
  }
  // Receiver of all three connections. Qt drops them when it is destroyed, so the lambdas holding
  // `this` end with the struct, and as a QObject it also keeps the struct from being copied.
  QObject context;
  std::vector<std::string> seen;
};

TEST(AppModelSettings, AFolderHiddenWithoutASettingsWindowLeavesTheStoreAtOnce) {
  ModelFixture fixture;
  SessionEntry inside = endedSession("a", "보리", fixture.now);
  inside.cwd = "/work/app";
  writeRegistry(fixture, {inside});
  AppModel& model = fixture.model();
  // Brings the registry's session into the store, so that its folder is listed before it is
  // hidden.
  refreshStore(fixture);
  ASSERT_EQ(model.store().folders.value().size(), 1U);
  EXPECT_FALSE(model.store().folders.value()[0].hidden);

  // The second argument says whether the folder is shown. The trailing slash is dropped on the way
  // in, so "/work/app/" hides the same folder that "/work/app" shows again below.
  model.settings().setFolder("/work/app/", false);
  EXPECT_EQ(model.store().visibility.value().hiddenFolders, std::set<std::string>{"/work/app"});
  ASSERT_EQ(model.store().folders.value().size(), 1U);
  EXPECT_TRUE(model.store().folders.value()[0].hidden);
  model.settings().setFolder("/work/app", true);
  EXPECT_TRUE(model.store().visibility.value().hiddenFolders.empty());
}

TEST(AppModelSettings, EachShowSwitchPushesTheVisibilityAndTheAgentsSwitchesRefreshTheirHooks) {
  HooksFixture fixture(json{{"showClaudeSessions", false}, {"showCodexSessions", false}});
  AppModel& model = fixture.model();
  // Both installs come before `Changes` connects, so any signals they cause stay out of the
  // recorded order. An empty result means that the install did not fail.
  ASSERT_EQ(model.hooks().install(), std::nullopt);
  ASSERT_EQ(model.codexHooks().install(), std::nullopt);
  Changes changes(model);

  model.settings().setShowCodexSessions(true);
  // The order matters here: the store learns the new visibility before the hooks' state is
  // refreshed.
  EXPECT_EQ(changes.seen, (std::vector<std::string>{"visibility", "codex hooks"}));
  EXPECT_TRUE(model.store().visibility.value().showCodexSessions);
  EXPECT_TRUE(model.settings().codexHookInstalled());

  changes.seen.clear();
  model.settings().setShowClaudeSessions(true);
  EXPECT_EQ(changes.seen, (std::vector<std::string>{"visibility", "claude hooks"}));
  EXPECT_TRUE(model.hookInstalled());

  changes.seen.clear();
  // Project sessions have no hooks of their own to refresh, so only the visibility is pushed.
  model.settings().setShowProjectSessions(false);
  EXPECT_EQ(changes.seen, std::vector<std::string>{"visibility"});
  EXPECT_FALSE(model.store().visibility.value().showProjectSessions);

  changes.seen.clear();
  model.settings().setShowCodexSessions(false);
  EXPECT_EQ(changes.seen, std::vector<std::string>{"visibility"})
      << "the refresh changes nothing while Codex is hidden";
  // `seen` is deliberately not cleared before this call: the one entry left is from the change
  // above, and a second would mean that a repeated value was pushed.
  model.settings().setShowCodexSessions(false);
  EXPECT_EQ(changes.seen, std::vector<std::string>{"visibility"}) << "no change, no push";
}

TEST(AppModelSettings, TheThresholdsLookAndDockIconReachTheStoreAndTheWindows) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  RecordingOpener opener;
  model.setWindowOpener(&opener);
  Thresholds quick;
  quick.drowsy = 120;
  model.settings().setThresholds(quick);
  EXPECT_EQ(model.store().thresholds.value(), quick);

  model.settings().setTheme(AppTheme::serious);
  // The repeated theme must not ask for the titles again, so "titles serious" appears once in the
  // list below.
  model.settings().setTheme(AppTheme::serious);
  model.settings().setShowDockIcon(false);
  model.settings().setShowDockIcon(true);
  EXPECT_EQ(opener.asked,
            (std::vector<std::string>{"titles serious", "no dock icon", "dock icon"}));
  model.setWindowOpener(nullptr);
  // With the opener taken away the theme still changes, but the count stays at the three requests
  // made before.
  model.settings().setTheme(AppTheme::dessert);
  EXPECT_EQ(opener.asked.size(), 3U);
}

TEST(AppModelSettings, BuildingTheModelPushesNothingMoreThanItsOwnStart) {
  ModelFixture fixture(json{{"hiddenFolders", json::array({"/w"})}, {"theme", "serious"}});
  AppModel& model = fixture.model();
  RecordingOpener opener;
  model.setWindowOpener(&opener);
  // No setter was called, so this value can only have come from the stored settings while the
  // model was built.
  EXPECT_EQ(model.store().visibility.value().hiddenFolders, std::set<std::string>{"/w"});
  EXPECT_TRUE(opener.asked.empty());
}

}  // namespace
