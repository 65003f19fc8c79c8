/*
 * Drives the settings window through clicks, model calls and setting changes, and checks that
 * sidebar, pane and model agree. Tests of the window go through a SettingsWindowFixture, whose
 * first window(), view() or picture() call makes and shows it, so whatever the opening must find
 * is set before that call. Pane pointers are compared to tell a pane that was kept from one made
 * anew. The tests that look at pixels take their sample points from the live widgets, so the
 * window must keep the size and pane it had when it was drawn.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>

#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/LookSection.h"
#include "SettingsWindow/SceneSection.h"
#include "SettingsWindow/SettingsSidebar.h"
#include "SettingsWindow/SettingsState.h"
#include "SettingsWindow/StripSection.h"
#include "SettingsWindow/ViewPane.h"
#include "SettingsWindow/VisibleSessionsSection.h"
#include "SettingsWindowFixture.h"
#include "SignalCount.h"
#include "Symbols/Symbols.h"
#include "Windows/WindowTitles.h"

namespace {

using Pane = SettingsPane;

std::string title(const QWidget& window) { return window.windowTitle().toStdString(); }

std::vector<std::string> sidebarTitles(const SettingsSidebar& sidebar) {
  std::vector<std::string> titles;
  for (int row = 0; row < sidebar.count(); ++row)
    titles.push_back(sidebar.item(row)->text().toStdString());
  return titles;
}

// The click goes to the viewport because visualItemRect() answers in viewport coordinates and an
// item view takes its mouse events there. The row must be laid out and in sight for its centre to
// hit it.
void clickRow(SettingsSidebar& sidebar, int row) {
  QTest::mouseClick(sidebar.viewport(), Qt::LeftButton, {},
                    sidebar.visualItemRect(sidebar.item(row)).center());
}

// The frame of a widget in the window's coordinates.
QRect frameIn(const QWidget& window, const QWidget& widget) {
  // mapTo() needs `window` to be an ancestor of `widget`, or the window itself.
  return QRect(widget.mapTo(&window, QPoint()), widget.size());
}

TEST(SettingsView, TheWindowIsTitledSettingsInBothVoicesStartsAt720By560AndStopsAt680By520) {
  SettingsWindowFixture settings;
  QWidget& window = settings.window();
  EXPECT_EQ(title(window), "설정");
  EXPECT_EQ(WindowTitles::settings(), "설정");
  EXPECT_EQ(window.size(), QSize(720, 560));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(settings.view().sidebar()->width(), 190);

  settings.settings().setTheme(AppTheme::serious);
  EXPECT_EQ(title(window), "설정");
  settings.settings().setTheme(AppTheme::dessert);
  EXPECT_EQ(title(window), "설정");

  // 600 by 400 is below the minimum in both directions, so the window stops at the minimum in
  // both.
  window.resize(600, 400);
  EXPECT_EQ(window.size(), QSize(680, 520));

  // Closing has to hide the window and not delete it: `window` is a reference used again below,
  // and opening must show the same object.
  window.close();
  EXPECT_FALSE(window.isVisible());
  settings.model().openSettings();
  EXPECT_EQ(settings.fixture.appWindows().settings(), &window) << "kept and reused";
  EXPECT_TRUE(window.isVisible());
}

TEST(SettingsView, TheSidebarListsTheSixPanesInOrderWithTheirSymbols) {
  SettingsWindowFixture settings;
  const SettingsSidebar& sidebar = *settings.view().sidebar();
  const std::vector<std::string> expected{"보기",    "보이는 세션",      "알림·소리",
                                          "훅 연결", "상태 바뀌는 시간", "업데이트"};
  EXPECT_EQ(sidebarTitles(sidebar), expected);
  // Spells the separator as the code point U+00B7, so that a look-alike dot typed into the literal
  // above fails here.
  EXPECT_EQ(expected[2], "알림\u00B7소리");
  const std::vector<std::string> symbols{"photo", "eye",   "bell",
                                         "link",  "timer", "arrow.down.circle"};
  // Row i of the sidebar stands for case i of the enum, and symbols[i] is its symbol. A pane added
  // or moved in the enum therefore has to be added or moved in both lists of this test.
  const auto panes = allCases<SettingsPane>();
  for (std::size_t i = 0; i < panes.size(); ++i) {
    EXPECT_EQ(SettingsSidebar::symbol(panes[i]), symbols[i]);
    EXPECT_TRUE(Symbols::has(symbols[i])) << symbols[i];
    EXPECT_FALSE(sidebar.item(static_cast<int>(i))->icon().isNull()) << symbols[i];
  }
}

TEST(SettingsView, TheSelectionFollowsTheModelAndOnePaneIsAlwaysSelected) {
  SettingsWindowFixture settings;
  SettingsView& view = settings.view();
  SettingsSidebar& sidebar = *view.sidebar();
  AppModel& model = settings.model();
  EXPECT_EQ(sidebar.currentRow(), 0);
  EXPECT_NE(dynamic_cast<ViewPane*>(view.pane()), nullptr);

  // Connected after the window has opened, so the count holds only what the steps below cause.
  const SignalCount changes(&model, &AppModel::settingsPaneChanged);
  clickRow(sidebar, 1);
  EXPECT_EQ(model.settingsPane(), Pane::sessions);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_NE(dynamic_cast<VisibleSessionsSection*>(view.pane()), nullptr);

  // Kept to show that choosing the selected row again leaves the same pane widget in place, where
  // a rebuild would lose what the widget holds.
  QWidget* shown = view.pane();
  clickRow(sidebar, 1);
  EXPECT_EQ(changes.count(), 1) << "the selected pane chosen again";
  EXPECT_EQ(view.pane(), shown);

  // Three ways a list could lose its selection follow: clearSelection(), a current row of -1, and
  // a control-click on the selected row. After each, row 1 must still be the chosen one, because
  // the model's pane has not changed. Clearing must not reach the model as a change either, so the
  // count stays at 1.
  sidebar.clearSelection();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(sidebar.selectedItems().size(), 1);
  EXPECT_EQ(sidebar.currentRow(), 1);
  sidebar.setCurrentRow(-1);
  EXPECT_EQ(sidebar.currentRow(), 1);
  EXPECT_EQ(model.settingsPane(), Pane::sessions);
  QTest::mouseClick(sidebar.viewport(), Qt::LeftButton, Qt::ControlModifier,
                    sidebar.visualItemRect(sidebar.item(1)).center());
  EXPECT_EQ(sidebar.selectedItems().size(), 1) << "control-click deselects nothing";
  EXPECT_EQ(model.settingsPane(), Pane::sessions);

  // Here the model leads and the sidebar follows. `thresholds` is the fifth case, which makes it
  // row 4.
  model.openSettings(Pane::thresholds);
  EXPECT_EQ(sidebar.currentRow(), 4);
  EXPECT_EQ(sidebar.selectedItems().size(), 1);
  EXPECT_NE(view.pane(), shown);
  EXPECT_EQ(dynamic_cast<VisibleSessionsSection*>(view.pane()), nullptr);
}

TEST(SettingsView, EachShowMakesThePaneAfreshAndReadsTheLoginItemWithoutPushingTheVisibility) {
  SettingsWindowFixture settings;
  AppModel& model = settings.model();
  // Stored before the counters connect and before the window exists. Any count above zero would
  // then come from showing the window, which must not announce a folder filter that is already in
  // force.
  model.settings().setHiddenFolders({"/w"});
  const SignalCount visibility(&model, &AppModel::storeVisibilityChanged);
  const SignalCount folders(&model, &AppModel::storeFoldersChanged);
  QWidget& window = settings.window();
  SettingsView& view = settings.view();
  EXPECT_FALSE(view.state().launchAtLogin());
  EXPECT_EQ(visibility.count(), 0);
  EXPECT_EQ(folders.count(), 0);

  QWidget* first = view.pane();
  window.hide();
  // Both values are changed while the window is hidden, and each is left different from what a
  // fresh read gives: the login item is on while the state last read it as off, and the approval
  // flag is set by hand. Only a new read on show turns the first to true and the second to false.
  ASSERT_EQ(model.settings().setLaunchAtLogin(true), std::nullopt);
  view.state().setLoginNeedsApproval(true);
  model.openSettings();
  EXPECT_TRUE(view.state().launchAtLogin()) << "read from the autostart entry on show";
  EXPECT_FALSE(view.state().loginNeedsApproval());
  EXPECT_NE(view.pane(), first);
  EXPECT_EQ(visibility.count(), 0);
  EXPECT_EQ(folders.count(), 0);
}

TEST(SettingsView, TheStateLivesWithTheViewAndSignalsOnlyChanges) {
  SettingsState state;
  const SignalCount login(&state, &SettingsState::loginMessageChanged);
  const SignalCount update(&state, &SettingsState::updateResultChanged);
  state.setLoginMessage("x");
  state.setLoginMessage("x");
  state.setLoginMessage(std::nullopt);
  state.setUpdateResult(UpdateChecker::Result::upToDate());
  state.setUpdateResult(UpdateChecker::Result::upToDate());
  // Setting "x" counts once, repeating it adds nothing and clearing it counts again, which makes
  // 2. The same update result set twice makes 1.
  EXPECT_EQ(login.count(), 2);
  EXPECT_EQ(update.count(), 1);
  EXPECT_FALSE(state.showConsent());
  EXPECT_FALSE(state.showCodexConsent());
  EXPECT_EQ(state.codexMessage(), std::nullopt);
  EXPECT_EQ(state.hookMessage(), std::nullopt);
}

// Every pane in both looks, for a person to look at, with the layout the window must keep.
TEST(SettingsView, EveryPaneInBothLooksKeepsTheSidebarBesideTheDetail) {
  // A new fixture for each theme and pane gives twelve separate windows, so no pane inherits
  // layout or state from the one before. The picture names carry both parts to keep them apart.
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    for (const SettingsPane pane : allCases<SettingsPane>()) {
      SettingsWindowFixture settings(nlohmann::json{{"theme", std::string(toString(theme))}});
      // Chosen before picture() opens the window, so the opening already finds this pane set in
      // the model.
      settings.model().setSettingsPane(pane);
      const std::string name =
          "settings-" + std::string(toString(pane)) + "-" + std::string(toString(theme));
      const QImage image = settings.picture(name);
      QWidget& window = settings.window();
      SettingsView& view = settings.view();
      // The frames are read after picture() has resized the window and settled its layout. Read
      // earlier, they could differ from what the image shows.
      const QRect sidebar = frameIn(window, *view.sidebar());
      const QRect detail = frameIn(window, *view.detail());
      EXPECT_GE(sidebar.width(), 180) << name;
      EXPECT_LE(sidebar.width(), 240) << name;
      EXPECT_EQ(sidebar.left(), 0) << name;
      EXPECT_GT(detail.left(), sidebar.right()) << name;
      // QRect::right() is left + width - 1, so a detail that reaches the edge of a window 720 wide
      // ends at 719.
      EXPECT_EQ(detail.right(), window.width() - 1) << name;
      const std::vector<std::string> expected{"보기",    "보이는 세션",      "알림·소리",
                                              "훅 연결", "상태 바뀌는 시간", "업데이트"};
      EXPECT_EQ(sidebarTitles(*view.sidebar()), expected);
      // The chosen row is drawn highlighted, the others on the sidebar's ground.
      const int row = view.sidebar()->currentRow();
      // The sample point lies 4 in from the row's right end at half its height, away from the icon
      // and title at the left. It is mapped from the viewport to the window because the image is
      // in window coordinates.
      const QRect chosen = view.sidebar()->visualItemRect(view.sidebar()->item(row));
      const QPoint inChosen = view.sidebar()->viewport()->mapTo(
          &window, QPoint(chosen.right() - 4, chosen.center().y()));
      const QColor highlight = view.sidebar()->palette().color(QPalette::Highlight);
      EXPECT_TRUE(closeTo(pointColour(image, inChosen.x(), inChosen.y()), highlight, 12)) << name;
      for (const FormSection* section : view.pane()->findChildren<FormSection*>()) {
        const QRect card = section->cardFrame().translated(section->mapTo(&window, QPoint()));
        // A card that runs to the lower edge or past it has no bottom corner in the picture to
        // sample. With a height of 560, a card whose bottom is at 557 is checked and one at 558 is
        // skipped.
        if (card.bottom() >= window.height() - 2) continue;
        EXPECT_TRUE(closeTo(pointColour(image, card.left() + 3, card.bottom() - 3),
                            FormSection::cardFill(), 3))
            << name;
      }
    }
  }
}

TEST(SettingsView, WithoutScenesInThePlainLookTheStripHeaderFollowsTheLookRow) {
  SettingsWindowFixture settings(nlohmann::json{{"theme", "serious"}});
  // Called for its resize and settled layout as well as for the picture, since the distances below
  // are measured on the laid-out widgets.
  settings.picture("settings-view-plain-order");
  auto* pane = dynamic_cast<ViewPane*>(settings.view().pane());
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->scenes(), nullptr);
  QWidget& window = settings.window();
  const QRect look = frameIn(window, *pane->look());
  const QRect header = frameIn(window, *pane->strip()->header());
  EXPECT_GT(header.top(), look.bottom());
  // bottom() is the last line inside the frame, so a gap of 18 between the two widgets shows as a
  // difference of 19.
  EXPECT_LE(header.top() - look.bottom(), 18 + 1);

  // The theme change replaces the pane, and settle() runs the deferred deletions. From there on
  // the old `pane` pointer may be compared but not followed.
  settings.settings().setTheme(AppTheme::dessert);
  SettingsWindowFixture::settle();
  auto* dessert = dynamic_cast<ViewPane*>(settings.view().pane());
  ASSERT_NE(dessert, nullptr);
  EXPECT_NE(dessert, pane) << "made anew in the other look";
  ASSERT_NE(dessert->scenes(), nullptr);
  EXPECT_GT(dessert->strip()->y(), dessert->scenes()->y());
}

}  // namespace
