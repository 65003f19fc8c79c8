/*
 * Builds the main window through AppWindows and checks its frame: first size and place, least
 * size, titles, closing and reopening, the order of menu bar, toolbar and content, and the stored
 * position. The central widget is a holder that pauses its art while the window is out of sight,
 * and tests wait for it to resume as the sign that the window is really up. The stored position is
 * tested by building several models over one settings file, as if the app had been restarted.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolBar>

#include "Art/ArtEnvironmentHolder.h"
#include "BusWait.h"
#include "FileText.h"
#include "ModelFixture.h"
#include "Scenes/SceneTint.h"
#include "SignalCount.h"
#include "WidgetPictures.h"
#include "Windows/AppMenus.h"
#include "Windows/AppWindows.h"
#include "Windows/CorvelFrameMemory.h"
#include "Windows/CorvelWindow.h"
#include "Windows/WindowTitles.h"

namespace {

// Centred within the rounding of odd sizes.
constexpr int centreSlack = 4;

QPoint screenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

std::string title(const QWidget& window) { return window.windowTitle().toStdString(); }

// Gives null both for a window that is no QMainWindow and for one whose central widget is
// something else, so callers can wait on it.
ArtEnvironmentHolder* holderOf(QWidget& window) {
  auto* main = qobject_cast<QMainWindow*>(&window);
  return main ? qobject_cast<ArtEnvironmentHolder*>(main->centralWidget()) : nullptr;
}

// showNormal() also brings back a minimized window. A failed assertion in here leaves only this
// helper, so the calling test still runs on.
void showAndSettle(QWidget& window) {
  window.showNormal();
  ASSERT_TRUE(waitFor([&] { return holderOf(window) && !holderOf(window)->paused(); }));
}

TEST(CorvelFrame, AtFirstItIs1100By760CentredHiddenAndTheContentUnderTheHolder) {
  ModelFixture fixture;
  const auto window = AppWindows::makeCorvel(fixture.model());
  ASSERT_TRUE(window);
  EXPECT_EQ(window->objectName(), "corvel");
  EXPECT_FALSE(window->isVisible());
  // Closing must only hide the window. The pointer returned by makeCorvel() owns it, so Qt
  // deleting it on close would leave that pointer dangling.
  EXPECT_FALSE(window->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(window->size(), QSize(1100, 760));
  EXPECT_LE((window->frameGeometry().center() - screenCentre()).manhattanLength(), centreSlack);
  for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_TRUE(window->windowFlags() & hint) << hint;
  ArtEnvironmentHolder* holder = holderOf(*window);
  ASSERT_TRUE(holder);
  const CorvelWindow* content = holder->findChild<CorvelWindow*>();
  ASSERT_TRUE(content);
  // The content's toolbar stands on the frame, which owns it.
  ASSERT_NE(content->toolBar(), nullptr);
  EXPECT_EQ(content->toolBar()->parent(), window.get());
  EXPECT_EQ(static_cast<QMainWindow&>(*window).toolBarArea(content->toolBar()), Qt::TopToolBarArea);
}

// The limit comes from the content, and the frame adds the toolbar's height on top of it.
TEST(CorvelFrame, NeverGoesBelowTheContentsLeastSize) {
  ModelFixture fixture;
  const auto window = AppWindows::makeCorvel(fixture.model());
  showAndSettle(*window);
  window->resize(300, 200);
  // The resize may be carried out later, so the test waits until the size has left its first value
  // before it measures.
  ASSERT_TRUE(waitFor([&] { return window->size() != QSize(1100, 760); }));
  EXPECT_EQ(holderOf(*window)->size(), QSize(947, 520));
  const int toolBar = window->findChild<QToolBar*>()->height();
  // A request for 300 by 200 ends at 947 wide and 520 plus the toolbar high. The width gains
  // nothing, as the toolbar lies above the content.
  EXPECT_EQ(window->size(), QSize(947, 520 + toolBar));
}

TEST(CorvelFrame, IsTitledForTheLookAndRetitledThroughTheWindows) {
  for (const auto& [stored, look, other] :
       {std::tuple{"dessert", AppTheme::dessert, AppTheme::serious},
        std::tuple{"serious", AppTheme::serious, AppTheme::dessert}}) {
    ModelFixture fixture(nlohmann::json{{"theme", stored}});
    AppWindows& windows = fixture.appWindows();
    // The maker has to be set before openCorvel(), which uses it to create the window.
    windows.makers.corvel = &AppWindows::makeCorvel;
    fixture.model().openCorvel();
    ASSERT_TRUE(windows.corvel());
    EXPECT_EQ(title(*windows.corvel()), WindowTitles::corvel(look)) << stored;
    // Only the titles are given the other look and the stored theme stays, so the change must come
    // from this call.
    windows.applyTitles(other);
    EXPECT_EQ(title(*windows.corvel()), WindowTitles::corvel(other)) << stored;
  }
  EXPECT_EQ(WindowTitles::corvel(AppTheme::dessert), "토바브룩");
  EXPECT_EQ(WindowTitles::corvel(AppTheme::serious), "세션 보드");
}

TEST(CorvelFrame, ClosingHidesItAndOpeningShowsTheSameWindowAgain) {
  ModelFixture fixture;
  AppWindows& windows = fixture.appWindows();
  windows.makers.corvel = &AppWindows::makeCorvel;
  fixture.model().openCorvel();
  // A QPointer, so that a deletion during the close would show as null and not as a dangling
  // pointer.
  QPointer<QWidget> window = windows.corvel();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->close());
  // Runs any deletion the close may have posted. Without this a window about to be deleted would
  // still pass the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->isVisible());
  fixture.model().openCorvel();
  EXPECT_EQ(windows.corvel(), window.data());
  EXPECT_TRUE(window->isVisible());
}

TEST(CorvelFrame, ItsArtPausesWhileTheWindowIsHiddenOrMinimized) {
  ModelFixture fixture;
  const auto window = AppWindows::makeCorvel(fixture.model());
  ArtEnvironmentHolder& holder = *holderOf(*window);
  // A window that has never been shown already counts as out of sight.
  EXPECT_TRUE(holder.paused());
  showAndSettle(*window);
  window->showMinimized();
  // Minimizing goes through the window system and is waited for, whereas hide() below takes effect
  // at once and is checked directly.
  EXPECT_TRUE(waitFor([&] { return holder.paused(); }));
  showAndSettle(*window);
  window->hide();
  EXPECT_TRUE(holder.paused());
}

TEST(CorvelFrame, TheMainMenuGoesAboveTheHeldContent) {
  useLightLook();
  ModelFixture fixture;
  AppWindows& windows = fixture.appWindows();
  windows.makers.corvel = &AppWindows::makeCorvel;
  // The menu is installed before the window exists, so the window has to receive its menu bar when
  // it is opened.
  AppMenus::installMainMenu(fixture.model(), windows);
  fixture.model().openCorvel();
  QWidget& window = *windows.corvel();
  ASSERT_TRUE(waitFor([&] { return !holderOf(window)->paused(); }));
  // As the screen shows it, the window's own background under the content.
  const QImage picture = window.grab().toImage();
  keepWidgetPicture(picture, "corvel-window-frame");

  const QMenuBar* bar = ActivationPolicy::menuBar(window);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(static_cast<QMainWindow&>(window).menuBar(), bar);
  const QRect held = holderOf(window)->geometry();
  const QRect toolBar = window.findChild<QToolBar*>()->geometry();
  EXPECT_EQ(bar->geometry().top(), 0);
  // QRect's bottom() is the last row inside the rectangle, so the next part starts at bottom() +
  // 1. The checks leave neither a gap nor an overlap between bar, toolbar and content.
  EXPECT_EQ(toolBar.top(), bar->geometry().bottom() + 1);
  EXPECT_EQ(held.top(), toolBar.bottom() + 1);
  EXPECT_EQ(held.width(), 1100);
  // The window keeps its 760 rows, 0 to 759, so the bars take their height from the content and do
  // not make the window taller.
  EXPECT_EQ(held.bottom(), 759);
  // The held content's corners show the scene's backdrop.
  const QColor backdrop =
      SceneTint::window(fixture.model().settings().scene(fixture.model().now()).current);
  // Two pixels in from opposite corners, which shows that the backdrop reaches across the whole
  // held area.
  for (const QPoint point : {held.topLeft() + QPoint(2, 2), held.bottomRight() - QPoint(2, 2)})
    EXPECT_TRUE(closeTo(pointColour(picture, point.x(), point.y()), backdrop)) << point.x();
}

class CorvelFrameMemoryTest : public ::testing::Test {
 protected:
  // A model over the settings file, as the app builds it at each start.
  std::unique_ptr<ModelFixture> start() {
    auto fixture = std::make_unique<ModelFixture>();
    // The path has to be set before model() is first called, so that the model reads and writes
    // this file. Every fixture made here shares it.
    fixture->settingsFile = settings;
    return fixture;
  }

  // `settings` is worked out from `dir`, so `dir` must stay declared first.
  TempDir dir;
  std::filesystem::path settings = dir.path() / "settings.json";
};

TEST_F(CorvelFrameMemoryTest, AfterARestartItOpensWhereItWasLeft) {
  const QRect left(140, 90, 1000, 640);
  {
    // The inner block stands for one run of the app. Window and model are both gone at its end, so
    // the second run can know the frame only from the file.
    const auto fixture = start();
    const auto window = AppWindows::makeCorvel(fixture->model());
    showAndSettle(*window);
    window->setGeometry(left);
    ASSERT_TRUE(waitFor([&] { return window->geometry() == left; }));
    window->close();
    // The file is read straight after close() with no wait, so closing must write the frame at
    // once and not leave it to the settling delay.
    EXPECT_TRUE(readFile(settings).find("\"Tovabrook.corvel\"") != std::string::npos);
  }
  const auto fixture = start();
  const auto window = AppWindows::makeCorvel(fixture->model());
  // The frame is already right before the window is shown, and the later check proves that showing
  // it does not move it.
  EXPECT_EQ(window->geometry(), left);
  showAndSettle(*window);
  EXPECT_EQ(window->geometry(), left);
}

TEST_F(CorvelFrameMemoryTest, MovesAndResizesAreWrittenOnceTheyStop) {
  const auto fixture = start();
  AppSettings& appSettings = fixture->model().settings();
  const auto window = AppWindows::makeCorvel(fixture->model());
  showAndSettle(*window);
  // Whatever showing it wrote has settled.
  waitFor([] { return false; }, CorvelFrameMemory::settleMilliseconds + 200);
  // Counting starts only now, after a full settling time, so writes caused by showing the window
  // are not included.
  const SignalCount writes(&appSettings, &AppSettings::corvelFrameChanged);
  const QRect last(60, 50, 1020, 700);
  // Each frame is waited for until it has really been applied. The steps follow each other faster
  // than the settling time, so each change must put the write off again.
  for (const QRect frame : {QRect(10, 10, 1100, 760), QRect(30, 20, 1050, 760), last}) {
    window->setGeometry(frame);
    ASSERT_TRUE(waitFor([&] { return window->geometry() == frame; }));
  }
  // Three changes have been made and none may have been written yet. One write per step would give
  // 3 here.
  EXPECT_EQ(writes.count(), 0);
  ASSERT_TRUE(waitFor([&] { return writes.count() > 0; }));
  // Waits out another settling time after the first write, since a second one could otherwise come
  // unnoticed.
  waitFor([] { return false; }, CorvelFrameMemory::settleMilliseconds + 200);
  EXPECT_EQ(writes.count(), 1);
  // What was written puts a new window on the last frame.
  const auto again = AppWindows::makeCorvel(fixture->model());
  EXPECT_EQ(again->geometry(), last);
}

// A stored value of the wrong kind is treated like none at all: the window opens at its first size
// and centred, without an error.
TEST_F(CorvelFrameMemoryTest, AFrameThatCannotBeReadLeavesTheFirstOpening) {
  // A string, a number and an empty array, so both a wrong type and a list without its values are
  // covered.
  for (const nlohmann::json& stored :
       {nlohmann::json("not a frame"), nlohmann::json(42), nlohmann::json::array()}) {
    ModelFixture fixture(nlohmann::json{{"Tovabrook.corvel", stored}});
    const auto window = AppWindows::makeCorvel(fixture.model());
    EXPECT_EQ(window->size(), QSize(1100, 760)) << stored;
    EXPECT_LE((window->frameGeometry().center() - screenCentre()).manhattanLength(), centreSlack)
        << stored;
  }
}

}  // namespace
