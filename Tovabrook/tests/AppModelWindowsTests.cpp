/*
 * Checks how the model's open calls turn into windows, using real Qt widgets, an opener that only
 * records requests, or no opener at all. The model asks its opener for a window, and AppWindows
 * makes it with the registered maker the first time, keeps it and shows the same one afterwards.
 * While the model's welcome flag is set, such requests go to the welcome instead. State such as
 * the settings pane, the legend and the selection belongs to the model and changes even where no
 * window can appear.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "ModelFixture.h"
#include "RecordingOpener.h"
#include "SignalCount.h"
#include "Windows/WindowTitles.h"

namespace {

// A content that counts how often it was made.
struct Contents {
  int made = 0;

  AppWindows::Window make(QSize minimum = {}) {
    ++made;
    auto content = std::make_unique<QLabel>("content");
    // A default QSize is -1 by -1 and so not valid, which tells "no minimum given" apart from a
    // real size.
    if (minimum.isValid()) content->setMinimumSize(minimum);
    return content;
  }
};

// The makers hold contents by reference, so it has to live for as long as a window may still be
// made.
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
  registerAll(fixture.appWindows(), contents);

  model.openCorvel();
  model.openSettings();
  model.openPastFriends();
  QWidget* corvel = fixture.appWindows().corvel();
  QWidget* settings = fixture.appWindows().settings();
  QWidget* past = fixture.appWindows().pastFriends();
  ASSERT_TRUE(corvel && settings && past);
  EXPECT_TRUE(corvel->isVisible());
  EXPECT_TRUE(settings->isVisible());
  EXPECT_TRUE(past->isVisible());

  // Closing only hides a kept window. The pointers taken above therefore stay good and must come
  // back unchanged.
  corvel->close();
  EXPECT_FALSE(corvel->isVisible());
  model.openCorvel();
  model.openSettings();
  model.openPastFriends();
  EXPECT_EQ(fixture.appWindows().corvel(), corvel);
  EXPECT_EQ(fixture.appWindows().settings(), settings);
  EXPECT_EQ(fixture.appWindows().pastFriends(), past);
  EXPECT_TRUE(corvel->isVisible());
  // Six openings, yet three contents: reopening made nothing new.
  EXPECT_EQ(contents.made, 3);
}

TEST(AppModelWindows, WithoutAMakerAnOpenShowsNothing) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.openCorvel();
  model.openSettings(SettingsPane::alerts);
  model.openPastFriends();
  EXPECT_EQ(fixture.appWindows().corvel(), nullptr);
  EXPECT_EQ(fixture.appWindows().settings(), nullptr);
  EXPECT_EQ(fixture.appWindows().pastFriends(), nullptr);
  // The pane is model state and is set even though there was no window to show it in.
  EXPECT_EQ(model.settingsPane(), SettingsPane::alerts);
}

TEST(AppModelWindows, WhileTheWelcomeIsOpenOnlyTheWelcomeComesForward) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  Contents contents;
  registerAll(fixture.appWindows(), contents);
  fixture.appWindows().showWelcome(
      contents.make(), [] { return false; }, [] {});
  // Hidden first, so that its being visible at the end can only come from the open calls below.
  fixture.appWindows().welcome()->hide();
  // The model goes by this flag of its own, which the test sets in addition to showing the welcome
  // window.
  model.setWelcomeOpen(true);

  model.openCorvel();
  model.openSettings(SettingsPane::updates);
  model.openPastFriends();
  EXPECT_EQ(fixture.appWindows().corvel(), nullptr);
  EXPECT_EQ(fixture.appWindows().settings(), nullptr);
  EXPECT_EQ(fixture.appWindows().pastFriends(), nullptr);
  // The requested updates pane is not taken over while the welcome is open, so settings opened
  // later do not start on it.
  EXPECT_EQ(model.settingsPane(), SettingsPane::view);
  EXPECT_TRUE(fixture.appWindows().welcome()->isVisible());
}

TEST(AppModelWindows, OpenSettingsSetsAGivenPaneThatDiffers) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  SignalCount panes(&model, &AppModel::settingsPaneChanged);
  model.openSettings();
  model.openSettings(SettingsPane::view);
  // Opening without a pane keeps the current one, and view is already the starting pane, so
  // neither call signals.
  EXPECT_EQ(panes.count(), 0);
  model.openSettings(SettingsPane::thresholds);
  // Without an argument the pane stays on thresholds rather than going back to view.
  model.openSettings();
  EXPECT_EQ(model.settingsPane(), SettingsPane::thresholds);
  EXPECT_EQ(panes.count(), 1);
}

TEST(AppModelWindows, EachOpeningAsksForItsWindowAndOnlyForTheWelcomeWhileItIsOpen) {
  struct Case {
    std::string name;
    std::function<void(AppModel&)> open;
    std::string window;
  };
  // The legend and reveal have no window of their own. Both ask for the corvel window.
  const std::vector<Case> cases{
      {"corvel", [](AppModel& model) { model.openCorvel(); }, "corvel"},
      {"settings", [](AppModel& model) { model.openSettings(SettingsPane::alerts); }, "settings"},
      {"past friends", [](AppModel& model) { model.openPastFriends(); }, "past friends"},
      {"legend", [](AppModel& model) { model.openLegend(); }, "corvel"},
      {"reveal", [](AppModel& model) { model.reveal("a"); }, "corvel"}};
  for (const Case& c : cases) {
    for (const bool welcome : {false, true}) {
      ModelFixture fixture;
      AppModel& model = fixture.model();
      RecordingOpener opener;
      model.setWindowOpener(&opener);
      model.setWelcomeOpen(welcome);
      c.open(model);
      // The whole list is compared, so a second request, such as the welcome followed by the
      // window itself, would fail too. The fixture and opener are new for each combination to keep
      // the list to one opening.
      EXPECT_EQ(opener.asked, std::vector<std::string>{welcome ? "welcome" : c.window})
          << c.name << (welcome ? " with the welcome open" : "");
    }
  }
}

TEST(AppModelWindows, WithoutWindowsAttachedTheOpeningsOnlyChangeTheModel) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  Contents contents;
  registerAll(fixture.appWindows(), contents);
  // The makers are registered all the same, so a count of zero shows that nobody asked for a
  // window, not that none could be made.
  model.setWindowOpener(nullptr);

  model.openCorvel();
  model.openPastFriends();
  model.reveal("a");
  model.openSettings(SettingsPane::alerts);
  model.openLegend();
  EXPECT_EQ(contents.made, 0);
  EXPECT_EQ(model.settingsPane(), SettingsPane::alerts);
  EXPECT_TRUE(model.showLegend());
  EXPECT_EQ(model.heldSelection(), "a");

  model.setWelcomeOpen(true);
  // Starts empty to tell a callback that was never called from a busy answer. No drain follows, so
  // the answer has to arrive before perform returns.
  std::optional<ActionOutcome> outcome;
  model.perform(SessionAction::enter(), "a", false,
                [&](const ActionOutcome& answer) { outcome = answer; });
  EXPECT_EQ(outcome, ActionOutcome::ignoredBusy()) << "the welcome still holds the actions back";
  EXPECT_EQ(contents.made, 0);
}

}  // namespace
