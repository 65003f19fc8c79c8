/*
 * Samples the easing curves and the damped spring over time and compares them with fixed ends,
 * symmetries, reference values and closed formulas. The curves map a time from 0 to 1 to a
 * progress that may leave that range, as the fold curve does; the spring runs from 0 towards 1 and
 * may pass it.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "Motion/DampedSpring.h"
#include "Motion/UnitBezier.h"

namespace {

TEST(UnitBezier, RunsFromZeroToOneAndClampsItsInput) {
  for (const UnitBezier* curve :
       {&UnitBezier::easeInOut, &UnitBezier::easeIn, &UnitBezier::easeOut, &UnitBezier::fold}) {
    EXPECT_NEAR(curve->value(0), 0, 1e-9);
    EXPECT_NEAR(curve->value(1), 1, 1e-9);
    EXPECT_NEAR(curve->value(-3), 0, 1e-9);
    EXPECT_NEAR(curve->value(7), 1, 1e-9);
  }
}

TEST(UnitBezier, TheStandardCurvesHaveTheirKnownShapes) {
  EXPECT_NEAR(UnitBezier::easeInOut.value(0.5), 0.5, 1e-9);
  for (double x = 0.05; x < 1; x += 0.05) {
    // Point symmetry about (0.5, 0.5): about 0.1291 at x = 0.25 has to pair with 0.8709 at 0.75.
    EXPECT_NEAR(UnitBezier::easeInOut.value(x) + UnitBezier::easeInOut.value(1 - x), 1, 1e-8);
    EXPECT_LT(UnitBezier::easeIn.value(x), x);
    EXPECT_GT(UnitBezier::easeOut.value(x), x);
    EXPECT_NEAR(UnitBezier::easeIn.value(x), 1 - UnitBezier::easeOut.value(1 - x), 1e-8);
  }
  // Reference values of the curves as browsers compute them.
  EXPECT_NEAR(UnitBezier::easeInOut.value(0.25), 0.1291, 1e-3);
  EXPECT_NEAR(UnitBezier::easeIn.value(0.5), 0.3153, 1e-3);
}

TEST(UnitBezier, TheFoldCurveDrawsBackBeforeItRuns) {
  double lowest = 1;
  double previous = UnitBezier::fold.value(0.5);
  for (double x = 0.01; x < 0.5; x += 0.01) lowest = std::min(lowest, UnitBezier::fold.value(x));
  // The dip has to be visible yet small, between 1% and 15% of the whole move.
  EXPECT_LT(lowest, -0.01);
  EXPECT_GT(lowest, -0.15);
  for (double x = 0.55; x <= 1; x += 0.05) {
    EXPECT_GT(UnitBezier::fold.value(x), previous);
    previous = UnitBezier::fold.value(x);
  }
}

TEST(DampedSpring, StartsAtRestAndRingsBelowCriticalDamping) {
  const DampedSpring spring{0.32, 0.62};
  EXPECT_EQ(spring.value(0), 0);
  EXPECT_EQ(spring.value(-1), 0);
  EXPECT_NEAR(spring.value(1e-4), 0, 1e-4) << "no speed at the start";
  double highest = 0;
  // Steps of 1 ms are fine enough because the curve is flat at its peak, which lies near 1.0835.
  for (double t = 0; t < 1; t += 0.001) highest = std::max(highest, spring.value(t));
  // The first overshoot of ζ = 0.62 is e^(−πζ/√(1−ζ²)).
  EXPECT_NEAR(highest - 1, std::exp(-std::numbers::pi * 0.62 / std::sqrt(1 - 0.62 * 0.62)), 1e-4);
  // The time at which the envelope e^(−ζωt)/√(1−ζ²), with ω = 2π/0.32, has shrunk to 0.001.
  EXPECT_NEAR(spring.settlingTime(0.001), 0.58736, 1e-5);
}

TEST(DampedSpring, CriticalAndOverdampedSpringsCreepInWithoutOvershoot) {
  for (const double damping : {1.0, 1.5}) {
    const DampedSpring spring{0.5, damping};
    double previous = 0;
    for (double t = 0.01; t < 3; t += 0.01) {
      const double value = spring.value(t);
      // Equality is allowed because neighbouring samples can round to the same number close to 1.
      EXPECT_GE(value, previous) << damping;
      EXPECT_LE(value, 1) << damping;
      previous = value;
    }
    EXPECT_NEAR(spring.value(5), 1, 1e-4) << damping;
  }
  const DampedSpring critical{0.5, 1};
  const DampedSpring over{0.5, 1.5};
  EXPECT_LT(over.value(0.3), critical.value(0.3));
}

}  // namespace
