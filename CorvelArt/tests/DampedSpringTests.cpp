/*
 * Checks a spring's step response from 0 to 1 on both sides of critical damping: below it the
 * value overshoots and rings, at or above it the value only creeps up.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "Motion/DampedSpring.h"

namespace {

TEST(DampedSpring, StartsAtRestAndRingsBelowCriticalDamping) {
  const DampedSpring spring{0.32, 0.62};
  EXPECT_EQ(spring.value(0), 0);
  EXPECT_EQ(spring.value(-1), 0);
  EXPECT_NEAR(spring.value(1e-4), 0, 1e-4) << "no speed at the start";
  double highest = 0;
  for (double t = 0; t < 1; t += 0.001) highest = std::max(highest, spring.value(t));
  // The first overshoot of ζ = 0.62 is e^(−πζ/√(1−ζ²)).
  EXPECT_NEAR(highest - 1, std::exp(-std::numbers::pi * 0.62 / std::sqrt(1 - 0.62 * 0.62)), 1e-4);
  // This is -ln(0.001 * √(1−ζ²)) / (ζω) with ω = 2π / 0.32, the time at which the decaying
  // envelope reaches 0.001.
  EXPECT_NEAR(spring.settlingTime(0.001), 0.58736, 1e-5);
}

TEST(DampedSpring, CriticalAndOverdampedSpringsCreepInWithoutOvershoot) {
  for (const double damping : {1.0, 1.5}) {
    const DampedSpring spring{0.5, damping};
    double previous = 0;
    for (double t = 0.01; t < 3; t += 0.01) {
      const double value = spring.value(t);
      EXPECT_GE(value, previous) << damping;
      EXPECT_LE(value, 1) << damping;
      previous = value;
    }
    EXPECT_NEAR(spring.value(5), 1, 1e-4) << damping;
  }
  const DampedSpring critical{0.5, 1};
  const DampedSpring over{0.5, 1.5};
  // Past critical, more damping means a slower approach.
  EXPECT_LT(over.value(0.3), critical.value(0.3));
}

}  // namespace
