/*
 * Checks the switch by its size, its pixels and its response to input. The picture tests set the
 * light look first, size the button to its hint, draw it over white and compare single points with
 * the palette's highlight or white. The input tests send clicks and keys straight to the button
 * and read whether it is checked.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPalette>
#include <QTest>

#include "Style/SwitchButton.h"
#include "WidgetPictures.h"

namespace {

TEST(SwitchButton, IsARegularSwitchNamedByItsUndrawnText) {
  useLightLook();
  SwitchButton named("소리 켜기");
  SwitchButton unnamed;
  named.resize(named.sizeHint());
  unnamed.resize(unnamed.sizeHint());
  EXPECT_EQ(named.sizeHint(), QSize(38, 22));
  EXPECT_TRUE(named.isCheckable());
  // Equal pictures with and without a text show that the text is never drawn; it is read only
  // through accessibility, below.
  EXPECT_EQ(renderOverWhite(named, 2), renderOverWhite(unnamed, 2));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&named);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "소리 켜기");
}

// The points lie at half the height of 22. The knob is looked for at 11 when off and 27 when on,
// mirror places in the width of 38.
TEST(SwitchButton, ShowsTheHighlightTrackAndTheKnobOnTheRightWhenOn) {
  useLightLook();
  SwitchButton toggle("x");
  toggle.resize(toggle.sizeHint());
  const QImage off = renderOverWhite(toggle, 2);
  toggle.setChecked(true);
  const QImage on = renderOverWhite(toggle, 2);
  keepWidgetPicture(off, "switch-off");
  keepWidgetPicture(on, "switch-on");
  const QColor highlight = toggle.palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_TRUE(closeTo(pointColour(on, 7, 11), highlight)) << "track left of the knob";
  EXPECT_EQ(pointColour(on, 27, 11), QColor(Qt::white)) << "knob";
  EXPECT_EQ(pointColour(off, 11, 11), QColor(Qt::white)) << "knob";
  // Tells the off track from both the highlight and the white behind it, so it must have a visible
  // colour of its own.
  EXPECT_FALSE(closeTo(pointColour(off, 31, 11), highlight, 40)) << "off track";
  EXPECT_FALSE(closeTo(pointColour(off, 31, 11), Qt::white, 10)) << "off track";
}

TEST(SwitchButton, TheSmallSizeIsTheRegularOneInProportionWithItsKnobInside) {
  useLightLook();
  SwitchButton small("x", SwitchButton::Size::small);
  EXPECT_EQ(small.switchSize(), SwitchButton::Size::small);
  EXPECT_EQ(SwitchButton("x").switchSize(), SwitchButton::Size::regular);
  const QSize size = small.sizeHint();
  EXPECT_EQ(size, QSize(31, 18));
  // Whole sizes cannot keep the ratio exactly: 31 / 18 is about 1.722 and 38 / 22 about 1.727,
  // well within 0.03.
  EXPECT_NEAR(double(size.width()) / size.height(), 38.0 / 22, 0.03);
  small.resize(size);
  small.setChecked(true);
  const QImage on = renderOverWhite(small, 2);
  keepWidgetPicture(on, "switch-small-on");
  const QColor highlight = small.palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_TRUE(closeTo(pointColour(on, 5, 9), highlight)) << "track left of the knob";
  EXPECT_EQ(pointColour(on, 22, 9), QColor(Qt::white)) << "knob";
  // With the width of 31, a gap of 1.6 ends the knob at 29.4: 28 is still knob and 30 is track.
  EXPECT_EQ(pointColour(on, 28, 9), QColor(Qt::white)) << "knob, 1.6 in from the right end";
  EXPECT_TRUE(closeTo(pointColour(on, 30, 9), highlight, 30)) << "the track past it";
  // A click inside the small track toggles it, one beside it does not.
  SwitchButton wide("x", SwitchButton::Size::small);
  // Wider than the hint of 31, to leave room beside the track. Centred, the track would run from
  // 14.5 to 45.5, so 30 hits it and 4 misses.
  wide.resize(60, 18);
  QTest::mouseClick(&wide, Qt::LeftButton, {}, QPoint(30, 9));
  EXPECT_TRUE(wide.isChecked());
  QTest::mouseClick(&wide, Qt::LeftButton, {}, QPoint(4, 9));
  // Still on from the first click; had the second one counted, it would be off.
  EXPECT_TRUE(wide.isChecked());
}

TEST(SwitchButton, ClicksAndSpaceToggleIt) {
  SwitchButton toggle("x");
  toggle.resize(toggle.sizeHint());
  QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.rect().center());
  EXPECT_TRUE(toggle.isChecked());
  // Starts from on, so the two inputs together cover both directions.
  QTest::keyClick(&toggle, Qt::Key_Space);
  EXPECT_FALSE(toggle.isChecked());
}

}  // namespace
