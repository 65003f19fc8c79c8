/*
 * Checks the main menu, the dock menu and the tray menu, and how showing or hiding the dock icon
 * changes the windows. MenuFixture puts plain widgets behind the window makers, so a test reads
 * menus and window state without the real contents. Menus are compared as lists of strings and
 * also rendered, with dark pixels counted to prove that text was drawn. Dock icon changes are read
 * from three places: the policy's kind, the recorded window state changes and the recorded
 * activations.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QVBoxLayout>

#include "Art/ActionMenuItem.h"
#include "BusWait.h"
#include "ModelFixture.h"
#include "WidgetPictures.h"
#include "Windows/AppMenus.h"

namespace {

using Kind = ActivationPolicy::Kind;
using Items = std::vector<std::string>;

// "title" or "title|shortcut" for each item, "-" for a separator.
Items itemsOf(const QMenu& menu) {
  // Reads a menu in display order. Settings with its shortcut becomes "설정…|Ctrl+,", and an item
  // without one is its bare title. PortableText keeps the shortcut's spelling the same on any
  // platform or language.
  Items items;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      items.emplace_back("-");
      continue;
    }
    std::string item = action->text().toStdString();
    if (!action->shortcut().isEmpty())
      item += "|" + action->shortcut().toString(QKeySequence::PortableText).toStdString();
    items.push_back(item);
  }
  return items;
}

Items titlesOf(const QMenuBar& bar) {
  Items titles;
  for (const QAction* action : bar.actions()) titles.push_back(action->text().toStdString());
  return titles;
}

// Answers the test's activity and records each activation.
struct Activity {
  bool active = false;
  std::vector<QWidget*> activated;

  // Both functions hold a pointer to this object, so it must outlive them. The flag is read at
  // each call, so a test may change it after handing the functions over.
  AppMenus::Activation seam() {
    return {[this] { return active; }, [this](QWidget* window) { activated.push_back(window); }};
  }
};

// A model whose Corvel window is a main window and whose settings and past-friends windows host
// plain contents.
struct MenuFixture {
  MenuFixture(nlohmann::json stored = nlohmann::json::object()) : fixture(std::move(stored)) {
    // The makers are replaced in the constructor, before a test can ask for a window; a window
    // made earlier would have the real contents.
    AppWindows& windows = fixture.appWindows();
    windows.makers.corvel = [](AppModel&) { return std::make_unique<QMainWindow>(); };
    windows.makers.settingsView = [](AppModel&) { return std::make_unique<QLabel>("settings"); };
    windows.makers.pastFriendsView = [](AppModel&, std::function<void()>) {
      return std::make_unique<QLabel>("past");
    };
  }
  AppModel& model() { return fixture.model(); }
  AppWindows& windows() { return fixture.appWindows(); }
  ActivationPolicy& policy() { return windows().policy(); }

  ModelFixture fixture;
  Activity activity;
};

// The widget as a person sees it, kept under a name for a person to look at.
QImage keptPicture(QWidget& widget, const std::string& name) {
  const QImage image = renderOverWhite(widget);
  keepWidgetPicture(image, name);
  return image;
}

// Pixels darker than mid grey: the menu's text.
int inkIn(const QImage& image, const QRect& area) {
  // Both loops include the last row and column because QRect's bottom and right lie inside it. An
  // empty rectangle gives 0. The area must lie within the image, so callers clip it where a row
  // could reach past the edge.
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 110) ++ink;
  return ink;
}

TEST(AppMenus, TheMainMenuHoldsTheAppEditAndWindowMenus) {
  MenuFixture menus;
  const auto bar = AppMenus::mainMenu(menus.model(), menus.windows());
  EXPECT_EQ(titlesOf(*bar), (Items{"토바브룩", "편집", "윈도우"}));
  // Menus are fetched by position, which the title check above has pinned: 0 app, 1 edit, 2
  // window.
  const auto menuAt = [&](int i) { return bar->actions().at(i)->menu(); };
  EXPECT_EQ(itemsOf(*menuAt(0)), (Items{"토바브룩에 관하여", "-", "설정…|Ctrl+,", "-",
                                        "토바브룩 숨기기|Ctrl+H", "토바브룩 종료|Ctrl+Q"}));
  EXPECT_EQ(itemsOf(*menuAt(1)),
            (Items{"실행 취소|Ctrl+Z", "실행 복귀|Ctrl+Shift+Z", "-", "오려두기|Ctrl+X",
                   "복사하기|Ctrl+C", "붙여넣기|Ctrl+V", "모두 선택|Ctrl+A"}));
  EXPECT_EQ(itemsOf(*menuAt(2)), (Items{"최소화|Ctrl+M", "닫기|Ctrl+W"}));
  // Position 2 is settings, after the about item and a separator.
  EXPECT_NE(qobject_cast<ActionMenuItem*>(menuAt(0)->actions().at(2)), nullptr)
      << "settings runs an action of the model";
}

TEST(AppMenus, TheMenusAreDrawnWithTheirKoreanTitles) {
  MenuFixture menus;
  const auto bar = AppMenus::mainMenu(menus.model(), menus.windows());
  bar->adjustSize();
  // The ink count looks for dark pixels, so the look must be light before anything is rendered;
  // light text on a dark ground would be counted the wrong way round.
  useLightLook();
  QImage image = keptPicture(*bar, "main-menu-bar");
  // The cast is there because actionGeometry takes a non-const pointer; the action is only
  // measured.
  for (const QAction* title : bar->actions())
    EXPECT_GT(inkIn(image, bar->actionGeometry(const_cast<QAction*>(title))), 20)
        << title->text().toStdString();

  const std::vector<std::string> names = {"app", "edit", "window"};
  for (int i = 0; i < 3; ++i) {
    QMenu& menu = *bar->actions().at(i)->menu();
    menu.adjustSize();
    image = keptPicture(menu, names[i] + "-menu");
    for (QAction* item : menu.actions()) {
      // Clipping keeps the pixel loop inside the picture when a row's geometry reaches past it.
      const QRect row = menu.actionGeometry(item).intersected(image.rect());
      // A separator must hold no dark pixel at all, while a titled row needs more than 20, which a
      // blank row cannot reach.
      if (item->isSeparator())
        EXPECT_EQ(inkIn(image, row), 0);
      else
        EXPECT_GT(inkIn(image, row), 20) << item->text().toStdString();
    }
  }
  const auto dock = AppMenus::dockMenu(menus.model());
  dock->adjustSize();
  image = keptPicture(*dock, "dock-menu");
  for (QAction* item : dock->actions())
    EXPECT_GT(inkIn(image, dock->actionGeometry(item).intersected(image.rect())), 20);
}

TEST(AppMenus, InstallingGivesEveryWindowItsOwnMenuBarNowAndLater) {
  MenuFixture menus;
  AppWindows& windows = menus.windows();
  // Two windows exist before the installation and a third is made after it, so both ways of
  // getting a bar are covered.
  QWidget* corvel = windows.corvelWindow();
  QWidget* settings = windows.settingsWindow();
  EXPECT_EQ(ActivationPolicy::menuBar(*corvel), nullptr) << "none before it is installed";
  AppMenus::installMainMenu(menus.model(), menus.windows());
  QMenuBar* corvelBar = ActivationPolicy::menuBar(*corvel);
  ASSERT_NE(corvelBar, nullptr);
  // The bar pointer is taken before this call because QMainWindow::menuBar() creates an empty bar
  // when there is none. Equality therefore shows that the installed bar is the one the window
  // uses.
  EXPECT_EQ(static_cast<QMainWindow*>(corvel)->menuBar(), corvelBar);
  ASSERT_NE(ActivationPolicy::menuBar(*settings), nullptr);
  // A window that is no QMainWindow carries its bar in its layout, which reserves the space above
  // the content.
  EXPECT_EQ(settings->layout()->menuBar(), ActivationPolicy::menuBar(*settings));
  QWidget* past = windows.pastFriendsWindow();
  ASSERT_NE(ActivationPolicy::menuBar(*past), nullptr) << "a window made afterwards";
  EXPECT_EQ(titlesOf(*ActivationPolicy::menuBar(*past)), (Items{"토바브룩", "편집", "윈도우"}));
}

TEST(AppMenus, AWindowShowsItsMenuBarAboveItsContent) {
  MenuFixture menus;
  QWidget* settings = menus.windows().settingsWindow();
  AppMenus::installMainMenu(menus.model(), menus.windows());
  settings->show();
  ASSERT_TRUE(waitFor([&] { return settings->isVisible(); }));
  useLightLook();
  const QImage image = keptPicture(*settings, "window-with-main-menu");
  const QMenuBar* bar = ActivationPolicy::menuBar(*settings);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->geometry().top(), 0);
  EXPECT_GT(inkIn(image, bar->geometry()), 60) << "the three titles";
  // The content may start no higher than the bar's last pixel row, so the bar does not cover it.
  EXPECT_LE(bar->geometry().bottom(), settings->findChild<QLabel*>()->geometry().top());
}

TEST(AppMenus, ShowingTheDockIconWhenAlreadyRegularChangesNothing) {
  MenuFixture menus;
  QWidget* corvel = menus.windows().corvelWindow();
  AppMenus::installMainMenu(menus.model(), menus.windows());
  QMenuBar* bar = ActivationPolicy::menuBar(*corvel);
  // The app is marked active so that a needless activation would be recorded and fail the test.
  menus.activity.active = true;
  AppMenus::applyDockIcon(true, menus.model(), menus.windows(), menus.activity.seam());
  // The same pointer as before shows that the bar was left in place.
  EXPECT_EQ(ActivationPolicy::menuBar(*corvel), bar) << "not rebuilt";
  EXPECT_TRUE(menus.activity.activated.empty());
  EXPECT_TRUE(menus.fixture.windowStates->changes.empty());
}

TEST(AppMenus, HidingTheDockIconTakesTheWindowsOutOfTheTaskbarAndKeepsTheAppActive) {
  MenuFixture menus;
  QWidget* corvel = menus.windows().corvelWindow();
  corvel->show();
  AppMenus::installMainMenu(menus.model(), menus.windows());
  // Being active matters here: the change of policy is followed by one activation only for an app
  // that was active, as the inactive case in the next test shows.
  menus.activity.active = true;
  AppMenus::applyDockIcon(false, menus.model(), menus.windows(), menus.activity.seam());
  EXPECT_EQ(menus.policy().kind(), Kind::accessory);
  EXPECT_EQ(ActivationPolicy::menuBar(*corvel), nullptr);
  const Items skips{"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
  // One entry is expected because only this window exists: its X11 id, the two states that keep it
  // out of taskbar and pager, and true for adding them.
  EXPECT_EQ(menus.fixture.windowStates->changes,
            (std::vector<FakeWindowStates::Change>{
                {static_cast<std::uint32_t>(corvel->winId()), skips, true}}));
  EXPECT_EQ(menus.activity.activated.size(), 1U) << "activated again";

  // A window shown later is kept out of the taskbar before it maps.
  menus.fixture.windowStates->changes.clear();
  // The earlier record was cleared, so what follows belongs to this window alone. Making it writes
  // nothing; the states are set when it is shown.
  QWidget* settings = menus.windows().settingsWindow();
  EXPECT_TRUE(menus.fixture.windowStates->changes.empty());
  EXPECT_EQ(ActivationPolicy::menuBar(*settings), nullptr);
  settings->show();
  EXPECT_EQ(menus.fixture.windowStates->changes,
            (std::vector<FakeWindowStates::Change>{
                {static_cast<std::uint32_t>(settings->winId()), skips, true}}));
}

TEST(AppMenus, ShowingTheDockIconWhileInactiveBringsNothingForward) {
  MenuFixture menus;
  QWidget* corvel = menus.windows().corvelWindow();
  corvel->show();
  // The activity flag is left at false, its default, so neither this change nor the one back may
  // activate a window.
  AppMenus::applyDockIcon(false, menus.model(), menus.windows(), menus.activity.seam());
  EXPECT_TRUE(menus.activity.activated.empty()) << "it was not active";
  menus.fixture.windowStates->changes.clear();

  AppMenus::applyDockIcon(true, menus.model(), menus.windows(), menus.activity.seam());
  EXPECT_EQ(menus.policy().kind(), Kind::regular);
  EXPECT_TRUE(menus.activity.activated.empty());
  // The hiding step's record has been cleared, so the single change left is the removal of the
  // states.
  ASSERT_EQ(menus.fixture.windowStates->changes.size(), 1U);
  EXPECT_FALSE(menus.fixture.windowStates->changes.front().add) << "back in the taskbar";
  // This test never installs the main menu itself, so the bar can only come from applyDockIcon.
  EXPECT_NE(ActivationPolicy::menuBar(*corvel), nullptr) << "the main menu is installed";
}

TEST(AppMenus, TheDockMenuIsWordedByTheLook) {
  MenuFixture dessert;
  EXPECT_EQ(itemsOf(*AppMenus::dockMenu(dessert.model())),
            (Items{"코르벨 열기", "지난 친구들…", "설정…"}));
  MenuFixture plain(nlohmann::json{{"theme", "serious"}});
  EXPECT_EQ(itemsOf(*AppMenus::dockMenu(plain.model())),
            (Items{"세션 보드 열기", "목록에서 뺀 세션…", "설정…"}));
}

TEST(AppMenus, TheTraysMenuFollowsTheLookEachTimeItOpens) {
  MenuFixture menus;
  QMenu tray;
  // The tray menu is filled when it is about to open, so the test emits that signal by hand
  // instead of opening it.
  AppMenus::followDockMenu(tray, menus.model());
  emit tray.aboutToShow();
  EXPECT_EQ(itemsOf(tray), (Items{"코르벨 열기", "지난 친구들…", "설정…"}));
  menus.model().settings().setTheme(AppTheme::serious);
  emit tray.aboutToShow();
  // Exactly three items after the second opening show that the old ones are replaced, not added
  // to.
  EXPECT_EQ(itemsOf(tray), (Items{"세션 보드 열기", "목록에서 뺀 세션…", "설정…"}));
  // The tray menu must own its items, so that they live as long as it does.
  EXPECT_EQ(tray.actions().front()->parent(), &tray);
}

TEST(AppMenus, ADockItemRunsItsOperationAfterTheMenuCloses) {
  MenuFixture menus;
  const auto dock = AppMenus::dockMenu(menus.model());
  dock->actions().at(0)->trigger();
  // The trigger only queues the work, so no window may exist until the event loop has run.
  EXPECT_EQ(menus.windows().corvel(), nullptr) << "queued, not run at once";
  ASSERT_TRUE(waitFor([&] { return menus.windows().corvel() != nullptr; }));
  EXPECT_TRUE(menus.windows().corvel()->isVisible());
}

TEST(AppMenus, EditItemsGoToTheFocusedWidgetWhenItHasTheCommand) {
  MenuFixture menus;
  const auto bar = AppMenus::mainMenu(menus.model(), menus.windows());
  QMenu& edit = *bar->actions().at(1)->menu();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* field = new QLineEdit("tidy");
  auto* label = new QLabel("plain");
  label->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(field);
  layout->addWidget(label);
  window.show();
  window.activateWindow();
  // Keyboard focus takes effect only in the active window, so without this wait focusWidget()
  // could still be null.
  ASSERT_TRUE(waitFor([&] { return window.isActiveWindow(); }));
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field);
  // Position 6 counts the separator: undo, redo, separator, cut, copy, paste, select all.
  edit.actions().at(6)->trigger();  // select all
  EXPECT_EQ(field->selectedText(), "tidy");
  label->setFocus();
  edit.actions().at(0)->trigger();  // undo: a label has none, and nothing happens
  // The command must not fall back to the field that had the focus before.
  EXPECT_EQ(field->text(), "tidy");
}

TEST(AppMenus, AboutShowsTheNameAndVersionAsPlainText) {
  MenuFixture menus;
  useLightLook();
  const auto bar = AppMenus::mainMenu(menus.model(), menus.windows());
  // This call must return while the box is still open. A box run with exec() would hold the test
  // here.
  bar->actions().at(0)->menu()->actions().at(0)->trigger();
  QMessageBox* box = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<QMessageBox*>(top); found && found->isVisible()) box = found;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "토바브룩");
  EXPECT_EQ(box->text().toStdString(), AppModel::appVersion());
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  const QImage image = keptPicture(*box, "about");
  // This is the object name Qt itself gives the label that shows a message box's text.
  const QLabel* text = box->findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(text, nullptr);
  EXPECT_GT(inkIn(image, text->geometry()), 20) << "the version is drawn";
  // Closed so that a later search of the top-level widgets does not find this box still visible.
  box->close();
}

TEST(AppMenus, HidingTheAppHidesItsWindowsOnly) {
  MenuFixture menus;
  QWidget* corvel = menus.windows().corvelWindow();
  corvel->show();
  // A top-level widget that AppWindows did not make, so it stands for a window that hiding must
  // leave alone.
  QWidget strip;
  strip.show();
  const auto bar = AppMenus::mainMenu(menus.model(), menus.windows());
  // Position 4 is the hide item: about, separator, settings, separator, hide.
  bar->actions().at(0)->menu()->actions().at(4)->trigger();
  EXPECT_FALSE(corvel->isVisible());
  EXPECT_TRUE(strip.isVisible());
}

}  // namespace
