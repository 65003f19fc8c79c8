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
  EXPECT_EQ(renderOverWhite(named, 2), renderOverWhite(unnamed, 2));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&named);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "소리 켜기");
}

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
  EXPECT_FALSE(closeTo(pointColour(off, 31, 11), highlight, 40)) << "off track";
  EXPECT_FALSE(closeTo(pointColour(off, 31, 11), Qt::white, 10)) << "off track";
}

TEST(SwitchButton, ClicksAndSpaceToggleIt) {
  SwitchButton toggle("x");
  toggle.resize(toggle.sizeHint());
  QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.rect().center());
  EXPECT_TRUE(toggle.isChecked());
  QTest::keyClick(&toggle, Qt::Key_Space);
  EXPECT_FALSE(toggle.isChecked());
}

}  // namespace
