/*
 * Checks the stepping rules through Stepper's static functions, then the widget through real mouse
 * clicks. A click does not change the value shown: the widget signals the value it proposes, and
 * its owner stores that and hands it back with setValue().
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "SettingsWindow/Stepper.h"

namespace {

// Lowest value, highest value, step.
constexpr Stepper::Range hours{0, 23, 1};
constexpr Stepper::Range minutes{5, 120, 5};

TEST(Stepper, AStepLandsInsideTheBoundsFromAnyValue) {
  struct Case {
    std::int64_t value;
    Stepper::Range range;
    std::int64_t up, down;
    bool canUp, canDown;
  };
  // Steps count from the value itself, not from multiples of the step: 7 minutes goes up to 12,
  // and down to 7 - 5 = 2, held at 5. A value outside the range lands on the nearer bound both
  // ways: 30 hours gives 23 for up and down, yet counts as able to step down alone.
  const std::vector<Case> cases{
      {7, hours, 8, 6, true, true},         {0, hours, 1, 0, true, false},
      {23, hours, 23, 22, false, true},     {30, hours, 23, 23, false, true},
      {-4, hours, 0, 0, true, false},       {7, minutes, 12, 5, true, true},
      {118, minutes, 120, 113, true, true}, {500, minutes, 120, 120, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Stepper::up(c.value, c.range), c.up) << c.value;
    EXPECT_EQ(Stepper::down(c.value, c.range), c.down) << c.value;
    EXPECT_EQ(Stepper::canStepUp(c.value, c.range), c.canUp) << c.value;
    EXPECT_EQ(Stepper::canStepDown(c.value, c.range), c.canDown) << c.value;
  }
}

TEST(Stepper, ShowsWhatItIsGivenAndSignalsOnlyAClick) {
  Stepper stepper(hours, [](std::int64_t v) { return QString::number(v) + "h"; });
  QSignalSpy steps(&stepper, &Stepper::stepped);
  // 30 is above the highest hour and is shown as given, not clamped; the bounds come in with a
  // step, where 30 - 1 = 29 becomes 23.
  stepper.setValue(30);
  EXPECT_EQ(stepper.valueText()->text(), "30h");
  EXPECT_EQ(stepper.value(), 30);
  EXPECT_FALSE(stepper.plusButton()->isEnabled());
  EXPECT_TRUE(stepper.minusButton()->isEnabled());
  EXPECT_EQ(steps.count(), 0) << "showing never writes";

  QTest::mouseClick(stepper.minusButton(), Qt::LeftButton);
  ASSERT_EQ(steps.count(), 1);
  EXPECT_EQ(steps[0][0].value<std::int64_t>(), 23);
  EXPECT_EQ(stepper.valueText()->text(), "30h") << "the owner shows the value it stores";

  stepper.setValue(0);
  EXPECT_FALSE(stepper.minusButton()->isEnabled());
  QTest::mouseClick(stepper.minusButton(), Qt::LeftButton);
  EXPECT_EQ(steps.count(), 1) << "a disabled end does nothing";
  QTest::mouseClick(stepper.plusButton(), Qt::LeftButton);
  ASSERT_EQ(steps.count(), 2);
  // 0 + 1: the step starts from the value last set, not from the 23 signalled earlier.
  EXPECT_EQ(steps[1][0].value<std::int64_t>(), 1);
}

}  // namespace
