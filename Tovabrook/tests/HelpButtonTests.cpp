/*
 * Opens and closes the explanation popover of a help button in a real, exposed window. Clicks
 * arrive in two ways: sent to the button widget itself, or to the QWindow, where an open popup
 * gets them first as it would from a person. The button makes its popover on demand and keeps the
 * same one afterwards, so tests may hold the pointer across closing. Placement is checked apart
 * from any window, through the static position function.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "L10n/L10n.h"
#include "Style/HelpButton.h"
#include "Style/HelpPopover.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "WidgetPictures.h"

namespace {

const QString shortText = "짧은 설명";
const QString longText =
    "훅을 추가하면 Claude Code와 Codex가 세션에서 일이 생길 때마다 작은 도우미를 실행해요. "
    "도우미는 무슨 일이 있었는지 한 줄만 적고, 앱이 그 줄을 읽어서 친구의 상태를 바로 바꿔요. "
    "<b>굵게</b> 같은 글자도 그대로 보여요.";

// The layout hands the label and the button to the window as children, so the raw button pointer
// lives exactly as long as this struct. The stretch keeps both at the left and leaves empty window
// to their right for clicks elsewhere.
struct Window {
  QWidget window;
  HelpButton* button;
  explicit Window(const QString& text) {
    useLightLook();
    auto* row = new QHBoxLayout(&window);
    row->addWidget(new QLabel("훅"));
    button = new HelpButton(text);
    row->addWidget(button);
    row->addStretch(1);
    window.resize(360, 60);
    window.move(300, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // The popover may still be null before the first click, so it is tested before its visibility.
  bool isOpen() const { return button->popover() && button->popover()->isVisible(); }
};

TEST(HelpButton, IsAQuestionMarkNamedShowExplanation) {
  Window shown(shortText);
  const QString name = QString::fromStdString(L10n::tr("설명 보기"));
  EXPECT_EQ(shown.button->toolTip(), name);
  EXPECT_EQ(shown.button->accessibleName(), name);
  const QImage picture = renderOverWhite(*shown.button, 4);
  keepWidgetPicture(picture, "help-button");
  const double middle = shown.button->width() / 2.0;
  // The ring's top, over white, in black at half opacity.
  bool ring = false;
  // Steps of a quarter match the picture's scale of 4, one step for each drawn pixel row. The
  // ring's exact row is left open: a hit anywhere in the top 4 units is enough.
  for (double y = 0; y < 4; y += 0.25)
    ring = ring || closeTo(pointColour(picture, middle, y), QColor(128, 128, 128), 20);
  EXPECT_TRUE(ring);
}

TEST(HelpButton, OpensAWrappedExplanationBelowItselfAndASecondClickClosesIt) {
  Window shown(longText);
  QTest::mouseClick(shown.button, Qt::LeftButton);
  HelpPopover* popover = shown.button->popover();
  ASSERT_NE(popover, nullptr);
  EXPECT_TRUE(popover->isVisible());
  EXPECT_TRUE(popover->windowFlags().testFlag(Qt::Popup));
  // The text column of 280 plus a margin of 14 on both sides gives 308; the height adds the same
  // 28.
  EXPECT_EQ(popover->width(), 308);
  const QLabel* label = popover->label();
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), longText);
  EXPECT_EQ(label->font(), textStyleFont(TextStyle::callout));
  EXPECT_EQ(label->geometry(), QRect(14, 14, 280, label->height()));
  EXPECT_GE(label->height(), 3 * QFontMetrics(label->font()).lineSpacing()) << "wrapped";
  EXPECT_EQ(popover->height(), label->height() + 28);
  const QPoint buttonBottom =
      shown.button->mapToGlobal(QPoint(shown.button->width() / 2, shown.button->height()));
  EXPECT_EQ(popover->geometry().top(), buttonBottom.y());
  // 154 is half of 308, so the popover's middle sits under the button's. The tolerance of 1 covers
  // halving an odd width.
  EXPECT_NEAR(popover->geometry().left() + 154, buttonBottom.x(), 1);
  keepWidgetPicture(renderOverWhite(*popover, 2), "help-popover");

  QTest::mouseClick(shown.button, Qt::LeftButton);
  EXPECT_FALSE(shown.isOpen());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Through the window system, as a person clicks: while the popup is open it takes every press.
// A window system that grabs the pointer for popups (X11) then hands the press that closed one to
// the widget below; on the button that would open the popup again, so it is kept from replay.
TEST(HelpButton, APressOutsideClosesItAndAPressOnTheButtonDoesNotReopenIt) {
  Window shown(shortText);
  QWindow* window = shown.window.windowHandle();
  // Clicks on a QWindow take window coordinates, so the button's centre is mapped first.
  const QPoint onButton = shown.button->mapTo(&shown.window, shown.button->rect().center());
  const QPoint elsewhere(300, 30);
  QTest::mouseClick(window, Qt::LeftButton, {}, onButton);
  ASSERT_TRUE(shown.isOpen());
  HelpPopover* popover = shown.button->popover();

  QTest::mouseClick(window, Qt::LeftButton, {}, elsewhere);
  EXPECT_FALSE(shown.isOpen());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(popover->testAttribute(Qt::WA_NoMouseReplay)) << "a press elsewhere goes on";

  QTest::mouseClick(window, Qt::LeftButton, {}, onButton);
  ASSERT_TRUE(shown.isOpen());
  EXPECT_EQ(shown.button->popover(), popover) << "one explanation, kept";
  QTest::mouseClick(window, Qt::LeftButton, {}, onButton);
  EXPECT_FALSE(shown.isOpen());
  EXPECT_TRUE(popover->testAttribute(Qt::WA_NoMouseReplay));
  // Lets queued events run, so that a reopening posted by the closing press would show up here.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown.isOpen());
}

TEST(HelpPopover, StaysOnTheButtonsScreen) {
  const QSize size(308, 120);
  const QRect screen(0, 0, 800, 600);
  struct Case {
    QRect anchor;
    QPoint expected;
  };
  const Case cases[] = {
      {QRect(300, 100, 17, 17), QPoint(308 - 154, 117)},  // centred below
      {QRect(10, 100, 17, 17), QPoint(0, 117)},           // pushed right
      {QRect(780, 100, 17, 17), QPoint(800 - 308, 117)},  // pushed left
      {QRect(300, 560, 17, 17), QPoint(154, 440)},        // no room below: above
  };
  for (const Case& c : cases)
    EXPECT_EQ(HelpPopover::position(c.anchor, size, screen), c.expected) << c.anchor.x();
  // On a second screen starting at 1920 the limits are that screen's own edges: 1954 fits there
  // and must not be pulled back to the first screen.
  EXPECT_EQ(HelpPopover::position(QRect(2100, 100, 17, 17), size, QRect(1920, 0, 1280, 1024)),
            QPoint(2108 - 154, 117));
}

}  // namespace
