/*
 * Tests when the tray panel opens and closes, on a clock that the test moves by hand. The panel
 * reads that clock through a lambda and asks TestContent's maker for its widget at the first
 * toggle. Losing the focus hides the panel and starts a short span in which one toggle is
 * swallowed, so openPanel waits until the panel is active before a test takes the focus away.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "BusWait.h"
#include "Tray/TrayPanel.h"

namespace {

// A content of fixed size in one colour, counting how often it is made.
struct TestContent {
  int made = 0;
  TrayPanel::ContentMaker maker() {
    // The function captures this object by pointer, so the object has to stay in place for as long
    // as a panel may call it.
    return [this] {
      ++made;
      auto content = std::make_unique<QWidget>();
      content->setFixedSize(240, 120);
      // Without this a child widget leaves its background unpainted, and the colour set below
      // would not show in the grab.
      content->setAutoFillBackground(true);
      QPalette palette = content->palette();
      palette.setColor(QPalette::Window, QColor(0x22, 0xA4, 0x63));
      content->setPalette(palette);
      return content;
    };
  }
};

class TrayPanelTest : public ::testing::Test {
 protected:
  // Done in the body because content is declared after panel; here both exist.
  TrayPanelTest() { panel.setContentMaker(content.maker()); }

  void openPanel() {
    panel.toggle(anchor);
    ASSERT_TRUE(waitFor([&] { return panel.isActiveWindow(); }));
  }

  double now = 100;
  TrayPanel panel{[this] { return now; }};
  TestContent content;
  const QRect anchor{400, 0, 24, 24};
};

TEST_F(TrayPanelTest, WithoutContentAClickDoesNothing) {
  TrayPanel empty{[this] { return now; }};
  EXPECT_FALSE(empty.hasContent());
  empty.toggle(anchor);
  EXPECT_FALSE(empty.isVisible());
}

TEST_F(TrayPanelTest, AClickOpensTheContentUnderTheAnchorAndASecondClosesIt) {
  EXPECT_EQ(content.made, 0) << "made on the first click, not before";
  panel.toggle(anchor);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(content.made, 1);
  EXPECT_EQ(panel.size(), QSize(240, 120));
  // The anchor's centre is 400 + 24 / 2 = 412, and half the panel's width of 240 is 120, so the
  // left edge is at 292. The top is the anchor's lower edge, 24.
  EXPECT_EQ(panel.pos(), QPoint(412 - 120, 24));
  EXPECT_EQ(panel.grab().toImage().pixelColor(120, 60), QColor(0x22, 0xA4, 0x63));

  panel.toggle(anchor);
  EXPECT_FALSE(panel.isVisible());
  panel.toggle(anchor);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(content.made, 1) << "kept";
  EXPECT_TRUE(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(TrayPanelTest, EscapeHidesIt) {
  openPanel();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&panel, &escape);
  EXPECT_FALSE(panel.isVisible());
}

TEST_F(TrayPanelTest, LosingFocusHidesItAndTheClickThatTookTheFocusKeepsItClosed) {
  openPanel();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(waitFor([&] { return !panel.isVisible(); }));

  // Soon after the loss, a toggle counts as the click that caused it and is swallowed. That
  // happens once: the next toggle opens the panel though the clock has not moved.
  now += 0.1;
  panel.toggle(anchor);
  EXPECT_FALSE(panel.isVisible()) << "the second click on the icon";
  panel.toggle(anchor);
  EXPECT_TRUE(panel.isVisible()) << "a click after that opens it again";
}

TEST_F(TrayPanelTest, AClickLongAfterTheFocusWasLostOpensIt) {
  openPanel();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(waitFor([&] { return !panel.isVisible(); }));

  // Just past the span, so the very first toggle opens the panel.
  now += TrayPanel::secondClickWindow + 0.1;
  panel.toggle(anchor);
  EXPECT_TRUE(panel.isVisible());
}

}  // namespace
