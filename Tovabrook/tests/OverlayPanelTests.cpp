/*
 * Checks how the strip's panel sorts mouse events and how its window behaves when shown, raised or
 * toggled. Events are sent to the view inside the panel, where the panel sits as an event filter:
 * it offers certain presses, drags and releases to onPress, tells onMouse of moves and leaving,
 * and lets unanswered presses go on. A second filter behind it counts the presses that got past.
 * Fakes stand in for the platform's window calls, so a test can read back what was written for a
 * window id.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "EventCount.h"
#include "FakeStripWindows.h"
#include "FakeWindowStates.h"
#include "Platform/StripLevel.h"
#include "Strip/Window/OverlayPanel.h"

namespace {

struct PanelFixture {
  PanelFixture() : panel([] { return 1000.0; }, states, windows) {
    panel.setGeometry(10, 10, 200, 100);
    panel.onPress = [this](const QMouseEvent& event, int clickCount) {
      offered.push_back({event.type(), event.button(), clickCount});
      return consume;
    };
    panel.onMouse = [this] { ++mouse; };
    panel.orderFront();
    panel.view().installEventFilter(&reached);
    // Qt asks the filter installed last first, so the counter would otherwise see presses before
    // the panel could consume them. Installing a filter again moves it to the front.
    panel.view().installEventFilter(&panel);  // the panel's own filter first again
  }

  struct Offer {
    QEvent::Type type;
    Qt::MouseButton button;
    int clickCount;
    bool operator==(const Offer&) const = default;
  };

  // Both fakes are declared before the panel because members are built in that order and the
  // panel's constructor takes them.
  std::shared_ptr<FakeWindowStates> states = std::make_shared<FakeWindowStates>();
  std::shared_ptr<FakeStripWindows> windows = std::make_shared<FakeStripWindows>();
  OverlayPanel panel;
  // The presses that reach the view past the panel.
  EventCount reached{QEvent::MouseButtonPress};
  std::vector<Offer> offered;
  // The answer onPress gives: true consumes the press, false lets it go on to the view.
  bool consume = false;
  int mouse = 0;
};

// The button is the one that caused the event, and held is what is down after it. A move has no
// causing button, so held alone tells a drag from plain hovering. The event is delivered before
// the function returns.
void send(QWidget& view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(20, 20), QPointF(20, 20), button, held, Qt::NoModifier);
  QApplication::sendEvent(&view, &event);
}

TEST(OverlayPanel, LeftPressesReleasesDragsDoubleClicksAndRightPressesAreOffered) {
  PanelFixture fixture;
  QWidget& view = fixture.panel.view();
  send(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  send(view, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  send(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  // No button is held, so this move is told to onMouse but not offered to onPress.
  send(view, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  // Qt sends the second press of a double-click as a double-click.
  send(view, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
  send(view, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
  // From here to the key click, only the right double-click is offered; the right release, the
  // middle press, the wheel and the key are not.
  send(view, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
  send(view, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton);
  send(view, QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton);
  QWheelEvent wheel(QPointF(20, 20), QPointF(20, 20), {}, QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&view, &wheel);
  QTest::keyClick(&view, Qt::Key_A);

  using Offer = PanelFixture::Offer;
  // A drag and a release carry the click count 1 here, and a double-click carries 2.
  const std::vector<Offer> wanted = {
      {QEvent::MouseButtonPress, Qt::LeftButton, 1},
      {QEvent::MouseMove, Qt::NoButton, 1},
      {QEvent::MouseButtonRelease, Qt::LeftButton, 1},
      {QEvent::MouseButtonDblClick, Qt::LeftButton, 2},
      {QEvent::MouseButtonPress, Qt::RightButton, 1},
      {QEvent::MouseButtonDblClick, Qt::RightButton, 2},
  };
  EXPECT_EQ(fixture.offered, wanted);
  // The drag and the hovering move both count.
  EXPECT_EQ(fixture.mouse, 2) << "every move inside is told";
}

TEST(OverlayPanel, AnAnsweredPressIsConsumedAndAnUnansweredOneReachesTheView) {
  PanelFixture fixture;
  // A click is a press and a release, but the counter looks at presses only, so one click adds
  // one.
  QTest::mouseClick(&fixture.panel.view(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(fixture.reached.count, 1);
  fixture.consume = true;
  QTest::mouseClick(&fixture.panel.view(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(fixture.reached.count, 1);
  // With no callback a press counts as unanswered and reaches the view, even though consume is
  // still true.
  fixture.panel.onPress = nullptr;
  QTest::mouseClick(&fixture.panel.view(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(fixture.reached.count, 2);
}

TEST(OverlayPanel, AClickTakesNeitherTheFocusNorTheApplicationsState) {
  PanelFixture fixture;
  QCoreApplication::processEvents();  // the offscreen platform activates each window it shows
  // Taken after the pending events have run, so that the activation caused by showing the panel
  // isn't put down to the click.
  QWindow* focus = QGuiApplication::focusWindow();
  const Qt::ApplicationState state = QGuiApplication::applicationState();
  QTest::mouseClick(&fixture.panel.view(), Qt::LeftButton, {}, QPoint(20, 20));
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::focusWindow(), focus);
  EXPECT_EQ(QGuiApplication::applicationState(), state);
}

TEST(OverlayPanel, LeavingTheViewIsTold) {
  PanelFixture fixture;
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&fixture.panel.view(), &leave);
  EXPECT_EQ(fixture.mouse, 1);
}

TEST(OverlayPanel, TogglingClickThroughAndStaysOnTopKeepsTheWindowShownAndTheSame) {
  PanelFixture fixture;
  // Window and id are noted first, since changing flags through QWidget::setWindowFlags would hide
  // the panel and could give it a new native window.
  QWindow* window = fixture.panel.windowHandle();
  const WId id = fixture.panel.winId();
  const auto clickThrough = [&] {
    // Reads the last write for this window; at() throws if the panel never wrote one.
    return fixture.windows->clickThrough.at(static_cast<std::uint32_t>(id));
  };
  fixture.panel.setClickThrough(false);
  EXPECT_FALSE(clickThrough());
  fixture.panel.setStaysOnTop(false);
  EXPECT_FALSE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
  fixture.panel.setClickThrough(true);
  fixture.panel.setStaysOnTop(true);
  EXPECT_TRUE(clickThrough());
  EXPECT_TRUE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(fixture.panel.windowHandle(), window);
  EXPECT_EQ(fixture.panel.winId(), id);
  EXPECT_TRUE(fixture.panel.isVisible());
  EXPECT_EQ(fixture.panel.geometry(), QRect(10, 10, 200, 100));
}

// A window manager frames the window anew at each showing and learns its input shape only from
// a write it sees.
TEST(OverlayPanel, EachShowingWritesTheClickThroughAgain) {
  PanelFixture fixture;
  QWindow* window = fixture.panel.windowHandle();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  fixture.panel.hide();
  // The hiding has to be complete before the record is cleared, so that the next showing is a new
  // one.
  ASSERT_TRUE(QTest::qWaitFor([window] { return !window->isExposed(); }));
  // Only writes made by the second showing can now be in the map.
  fixture.windows->clickThrough.clear();
  fixture.panel.orderFront();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const auto id = static_cast<std::uint32_t>(fixture.panel.winId());
  // The fixture never sets click-through, so true is the panel's own starting state, written again
  // for its one window.
  EXPECT_EQ(fixture.windows->clickThrough, (std::map<std::uint32_t, bool>{{id, true}}));
}

TEST(OverlayPanel, WindowsAboveTheStripAreRaisedWithItAndBothStayOnTop) {
  PanelFixture fixture;
  QWidget toast(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  // The level is set before the window is first shown, and showing it must already give the flag
  // that keeps it on top.
  StripLevels::set(toast, StripLevel::aboveStrip);
  toast.show();
  EXPECT_EQ(StripLevels::of(toast), StripLevel::aboveStrip);
  EXPECT_EQ(StripLevels::of(fixture.panel), StripLevel::strip);
  EXPECT_TRUE(toast.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  fixture.panel.orderFront();
  // The offscreen platform keeps no stacking; what is observable is that the toast stays shown
  // and on top after the strip was raised.
  EXPECT_TRUE(toast.isVisible());
  EXPECT_TRUE(toast.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
