/*
 * Checks the windows that AppWindows builds and keeps: their size, position, title and lifetime.
 * Tests replace the functions in makers with ones that return a plain label, then open windows
 * through the model or make them directly. The makers must be set before the window is opened, as
 * the content is asked for at that moment. The welcome window differs in that it takes its content
 * and two callbacks from the caller.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "ModelFixture.h"
#include "Windows/AppWindows.h"
#include "Windows/WindowTitles.h"

namespace {

std::string title(const QWidget* window) { return window->windowTitle().toStdString(); }

// A default QSize is invalid, so an argument left out puts no constraint on the label.
std::unique_ptr<QWidget> content(QSize minimum = {}, QSize fixed = {}) {
  auto label = std::make_unique<QLabel>("content");
  if (minimum.isValid()) label->setMinimumSize(minimum);
  if (fixed.isValid()) label->setFixedSize(fixed);
  return label;
}

QPoint screenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

// Centred within the rounding of odd sizes.
constexpr int centreSlack = 4;

TEST(AppWindows, TheSettingsWindowStartsAt720By560Centred) {
  ModelFixture fixture;
  AppWindows& windows = fixture.appWindows();
  windows.makers.settingsView = [](AppModel&) { return content(QSize(300, 200)); };
  const auto window = windows.makeSettings();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->objectName(), "settings");
  EXPECT_EQ(title(window.get()), WindowTitles::settings());
  EXPECT_EQ(window->size(), QSize(720, 560));
  EXPECT_LE((window->frameGeometry().center() - screenCentre()).manhattanLength(), centreSlack);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // Making the window does not show it; that is left to the caller.
  EXPECT_FALSE(window->isVisible());
}

// The content's minimum wins over the starting size one dimension at a time: 800 replaces the
// width of 720, while 300 is below 560 and leaves the height. Shrinking to 100 by 100 then stops
// at 800 by 300.
TEST(AppWindows, TheSettingsWindowNeverGoesBelowItsContentsMinimum) {
  ModelFixture fixture;
  AppWindows& windows = fixture.appWindows();
  windows.makers.settingsView = [](AppModel&) { return content(QSize(800, 300)); };
  const auto window = windows.makeSettings();
  EXPECT_EQ(window->size(), QSize(800, 560));
  window->resize(100, 100);
  EXPECT_EQ(window->size(), QSize(800, 300));
}

TEST(AppWindows, ThePastFriendsWindowTakesItsContentsSizeAndTheLooksTitle) {
  ModelFixture fixture(nlohmann::json{{"theme", "serious"}});
  AppModel& model = fixture.model();
  AppWindows& windows = fixture.appWindows();
  windows.makers.pastFriendsView = [](AppModel&, std::function<void()>) {
    return content({}, QSize(420, 380));
  };
  model.openPastFriends();
  QWidget* window = windows.pastFriends();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), QSize(420, 380));
  EXPECT_EQ(title(window), WindowTitles::pastFriends(AppTheme::serious));
  EXPECT_LE((window->frameGeometry().center() - screenCentre()).manhattanLength(), centreSlack);
  // An open window is retitled in place when the look changes.
  windows.applyTitles(AppTheme::dessert);
  EXPECT_EQ(title(window), WindowTitles::pastFriends(AppTheme::dessert));
  // If both looks shared one title, the retitling check above would pass without any change.
  EXPECT_NE(WindowTitles::pastFriends(AppTheme::dessert),
            WindowTitles::pastFriends(AppTheme::serious));
}

// The close action is kept outside the block so that it outlives the fixture. While the manager
// lives it hides the window, and reopening shows that same window again; after that, the last call
// must do nothing.
TEST(AppWindows, ThePastFriendsCloseActionHidesItsWindowWhileTheManagerLives) {
  std::function<void()> close;
  {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    fixture.appWindows().makers.pastFriendsView = [&](AppModel&, std::function<void()> action) {
      close = std::move(action);
      return content();
    };
    model.openPastFriends();
    QWidget* window = fixture.appWindows().pastFriends();
    close();
    EXPECT_FALSE(window->isVisible());
    model.openPastFriends();
    EXPECT_EQ(fixture.appWindows().pastFriends(), window);
    EXPECT_TRUE(window->isVisible());
  }
  close();
}

TEST(AppWindows, ApplyTitlesRetitlesOnlyTheWindowsThatExist) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  AppWindows& windows = fixture.appWindows();
  // No window exists yet, so this call has nothing to retitle and must cope with that.
  windows.applyTitles(AppTheme::serious);
  windows.makers.corvel = [](AppModel&) { return content(); };
  windows.makers.settingsView = [](AppModel&) { return content(); };
  model.openCorvel();
  model.openSettings();
  windows.applyTitles(AppTheme::serious);
  EXPECT_EQ(title(windows.corvel()), WindowTitles::corvel(AppTheme::serious));
  EXPECT_EQ(title(windows.settings()), WindowTitles::settings());
  windows.applyTitles(AppTheme::dessert);
  EXPECT_EQ(title(windows.corvel()), WindowTitles::corvel(AppTheme::dessert));
  EXPECT_EQ(title(windows.settings()), WindowTitles::settings());
  // Past friends was never opened, and applying titles must not create it.
  EXPECT_EQ(windows.pastFriends(), nullptr);
}

// The first callback tells whether the welcome was applied, and its opposite is stored as
// welcomeClosed; the second reports the end. With applied false, closing stores true.
TEST(AppWindows, TheWelcomeStoresWhetherItWasLeftUnfinishedAndEndsOnce) {
  for (const bool applied : {false, true}) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    AppWindows& windows = fixture.appWindows();
    int done = 0;
    windows.showWelcome(
        content(), [&] { return applied; }, [&] { ++done; });
    // QPointer turns null when the widget is deleted, which lets the last check see the deletion.
    QPointer<QWidget> window = windows.welcome();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(title(window), WindowTitles::welcome());
    EXPECT_LE((window->frameGeometry().center() - screenCentre()).manhattanLength(), centreSlack);

    window->close();
    // The window still exists here because its deletion is deferred. A second close must not run
    // the done callback again.
    window->close();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(model.settings().welcomeClosed(), !applied);
    EXPECT_EQ(windows.welcome(), nullptr);
    // Deferred deletions wait for an event loop, which the test does not run, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
  }
}

TEST(AppWindows, ALaterWelcomeReplacesTheEarlierOne) {
  ModelFixture fixture;
  AppWindows& windows = fixture.appWindows();
  int firstDone = 0;
  int secondDone = 0;
  windows.showWelcome(
      content(), [] { return true; }, [&] { ++firstDone; });
  QWidget* first = windows.welcome();
  windows.showWelcome(
      content(), [] { return false; }, [&] { ++secondDone; });
  QWidget* second = windows.welcome();
  EXPECT_NE(first, second);
  // Closing the replaced window must not clear the entry that now belongs to the second one.
  first->close();
  EXPECT_EQ(windows.welcome(), second);
  EXPECT_EQ(firstDone, 1);
  second->close();
  EXPECT_EQ(windows.welcome(), nullptr);
  EXPECT_EQ(secondDone, 1);
  // The second welcome reported false for applied, so its closing is what leaves welcomeClosed
  // true.
  EXPECT_TRUE(fixture.model().settings().welcomeClosed());
}

}  // namespace
