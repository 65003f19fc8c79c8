#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "ModelFixture.h"
#include "SignalCount.h"
#include "Windows/WindowTitles.h"

namespace {

// A content that counts how often it was made.
struct Contents {
  int made = 0;

  AppWindows::Window make(QSize minimum = {}) {
    ++made;
    auto content = std::make_unique<QLabel>("content");
    if (minimum.isValid()) content->setMinimumSize(minimum);
    return content;
  }
};

void registerAll(AppWindows& windows, Contents& contents) {
  windows.makers.corvel = [&](AppModel&) {
    auto window = contents.make();
    window->setObjectName(QString::fromUtf8(AppWindows::corvelID.data()));
    return window;
  };
  windows.makers.settingsView = [&](AppModel&) { return contents.make(); };
  windows.makers.pastFriendsView = [&](AppModel&, std::function<void()>) {
    return contents.make();
  };
}

TEST(AppModelWindows, OpenMakesEachWindowOnceKeepsItAndShowsIt) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  Contents contents;
  registerAll(model.windows(), contents);

  model.openCorvel();
  model.openSettings();
  model.openPastFriends();
  QWidget* corvel = model.windows().corvel();
  QWidget* settings = model.windows().settings();
  QWidget* past = model.windows().pastFriends();
  ASSERT_TRUE(corvel && settings && past);
  EXPECT_TRUE(corvel->isVisible());
  EXPECT_TRUE(settings->isVisible());
  EXPECT_TRUE(past->isVisible());

  corvel->close();
  EXPECT_FALSE(corvel->isVisible());
  model.openCorvel();
  model.openSettings();
  model.openPastFriends();
  EXPECT_EQ(model.windows().corvel(), corvel);
  EXPECT_EQ(model.windows().settings(), settings);
  EXPECT_EQ(model.windows().pastFriends(), past);
  EXPECT_TRUE(corvel->isVisible());
  EXPECT_EQ(contents.made, 3);
}

TEST(AppModelWindows, WithoutAMakerAnOpenShowsNothing) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.openCorvel();
  model.openSettings(SettingsPane::alerts);
  model.openPastFriends();
  EXPECT_EQ(model.windows().corvel(), nullptr);
  EXPECT_EQ(model.windows().settings(), nullptr);
  EXPECT_EQ(model.windows().pastFriends(), nullptr);
  EXPECT_EQ(model.settingsPane(), SettingsPane::alerts);
}

TEST(AppModelWindows, WhileTheWelcomeIsOpenOnlyTheWelcomeComesForward) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  Contents contents;
  registerAll(model.windows(), contents);
  model.windows().showWelcome(
      contents.make(), [] { return false; }, [] {});
  model.windows().welcome()->hide();
  model.setWelcomeOpen(true);

  model.openCorvel();
  model.openSettings(SettingsPane::updates);
  model.openPastFriends();
  EXPECT_EQ(model.windows().corvel(), nullptr);
  EXPECT_EQ(model.windows().settings(), nullptr);
  EXPECT_EQ(model.windows().pastFriends(), nullptr);
  EXPECT_EQ(model.settingsPane(), SettingsPane::view);
  EXPECT_TRUE(model.windows().welcome()->isVisible());
}

TEST(AppModelWindows, OpenSettingsSetsAGivenPaneThatDiffers) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  SignalCount panes(&model, &AppModel::settingsPaneChanged);
  model.openSettings();
  model.openSettings(SettingsPane::view);
  EXPECT_EQ(panes.count(), 0);
  model.openSettings(SettingsPane::thresholds);
  model.openSettings();
  EXPECT_EQ(model.settingsPane(), SettingsPane::thresholds);
  EXPECT_EQ(panes.count(), 1);
}

}  // namespace
