/*
 * Checks the window's toolbar at three levels: the wording and symbol of each button in both
 * looks, the placement of the buttons in a shown window, and the effect of triggering each action.
 * The first test compares plain values and needs no window. The other two build a
 * CorvelWindowFixture and show it before they touch the bar. Choices go in through the model or an
 * action, and results are read back from the bar, the content, the model or the opened windows.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "CorvelWindowFixture.h"
#include "Windows/CorvelToolBar.h"

namespace {

using Button = CorvelToolBar::Button;

TEST(CorvelToolBar, LabelsSymbolsAndToolTipsInBothLooks) {
  struct Case {
    Button button;
    CorvelToolBar::Face dessert;
    CorvelToolBar::Face plain;
  };
  const std::vector<Case> cases = {
      {Button::newFriend,
       {"새 친구", "plus.circle", "새 세션 만들기"},
       {"새 세션", "plus.circle", "새 세션 만들기"}},
      {Button::pastFriends,
       {"지난 친구들", "clock.arrow.circlepath", "지난 친구들 보기"},
       {"목록에서 뺀 세션", "clock.arrow.circlepath", "목록에서 뺀 세션 보기"}},
      {Button::legend,
       {"친구 모습 뜻", "questionmark.circle", "친구 모습이 무슨 뜻인지 보기"},
       {"상태 뜻", "questionmark.circle", "상태가 무슨 뜻인지 보기"}},
      {Button::settings, {"설정", "gearshape", "설정 열기"}, {"설정", "gearshape", "설정 열기"}},
      {Button::quit, {"종료", "power", "토바브룩 종료"}, {"종료", "power", "토바브룩 종료"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CorvelToolBar::face(c.button, AppTheme::dessert), c.dessert) << c.dessert.label;
    EXPECT_EQ(CorvelToolBar::face(c.button, AppTheme::serious), c.plain) << c.plain.label;
  }
}

TEST(CorvelToolBar, StandsInOrderInTwoGroupsAndFollowsTheLook) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  CorvelToolBar& bar = *window.content->corvelToolBar();
  EXPECT_FALSE(bar.isMovable());
  EXPECT_EQ(bar.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  std::vector<QToolButton*> shown;
  for (const Button button : CorvelToolBar::buttons) {
    // The indexes used below are positions in CorvelToolBar::buttons: the gap is expected between
    // its second and third entries, and the fifth ends the bar.
    shown.push_back(bar.button(button));
    EXPECT_FALSE(bar.action(button)->icon().isNull());
  }
  // The second group stands apart, at the trailing end.
  EXPECT_LT(shown[1]->geometry().right() + 100, shown[2]->geometry().left());
  EXPECT_GT(shown[4]->geometry().right(), bar.width() - 40);

  // No events are processed between this change and the checks, so the actions must be relabelled
  // before setTheme returns.
  window.model().settings().setTheme(AppTheme::serious);
  for (const Button button : CorvelToolBar::buttons) {
    const CorvelToolBar::Face face = CorvelToolBar::face(button, AppTheme::serious);
    EXPECT_EQ(bar.action(button)->text().toStdString(), face.label);
    EXPECT_EQ(bar.action(button)->toolTip().toStdString(), face.toolTip);
  }
}

TEST(CorvelToolBar, EachButtonDoesItsJob) {
  CorvelWindowFixture window;
  AppWindows& windows = window.base.appWindows();
  // Bare widgets stand in for the real views, so this test covers the opening of the windows and
  // not their contents.
  windows.makers.pastFriendsView = [](AppModel&, std::function<void()>) {
    return std::make_unique<QWidget>();
  };
  windows.makers.settingsView = [](AppModel&) { return std::make_unique<QWidget>(); };
  ASSERT_TRUE(window.show());
  CorvelToolBar& bar = *window.content->corvelToolBar();

  bar.action(Button::newFriend)->trigger();
  EXPECT_TRUE(window.content->showNewFriend());
  bar.action(Button::pastFriends)->trigger();
  ASSERT_NE(windows.pastFriends(), nullptr);
  EXPECT_TRUE(windows.pastFriends()->isVisible());
  // Set beforehand, so that a settings action which chose a pane of its own would show up as a
  // change.
  window.model().setSettingsPane(SettingsPane::alerts);
  bar.action(Button::settings)->trigger();
  ASSERT_NE(windows.settings(), nullptr);
  EXPECT_TRUE(windows.settings()->isVisible());
  EXPECT_EQ(window.model().settingsPane(), SettingsPane::alerts) << "no pane is chosen";
  bar.action(Button::legend)->trigger();
  EXPECT_TRUE(window.model().showLegend());

  // Quitting ends the application's event loop, as the app's own quit does.
  bool quit = false;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
  // Queued, because a quit has no effect until exec() is running.
  QTimer::singleShot(0, [&] { bar.action(Button::quit)->trigger(); });
  // If the quit does nothing, this ends the loop with code 1 after five seconds, so the test fails
  // instead of hanging.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(quit);
}

}  // namespace
