#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Motion/UnitBezier.h"

namespace {

TEST(UnitBezier, EaseInOutIsSymmetricAndHoldsItsEnds) {
  const UnitBezier curve = UnitBezier::easeInOut();
  EXPECT_EQ(curve.value(0), 0);
  EXPECT_NEAR(curve.value(1), 1, 1e-12);
  EXPECT_NEAR(curve.value(0.5), 0.5, 1e-12);
  EXPECT_EQ(curve.value(-3), 0);
  EXPECT_NEAR(curve.value(7), 1, 1e-12);
  for (const double x : {0.05, 0.1, 0.25, 0.4})
    EXPECT_NEAR(curve.value(x) + curve.value(1 - x), 1, 1e-9) << x;
  // Slow at both ends, so it lags behind linear time in its first half.
  EXPECT_LT(curve.value(0.25), 0.25);
  EXPECT_GT(curve.value(0.75), 0.75);
}

TEST(UnitBezier, MatchesKnownPointsOfTheCurves) {
  struct Case {
    UnitBezier curve;
    double x;
    double y;
  };
  const std::vector<Case> cases{
      // A linear curve gives back its time.
      {{0, 0, 1, 1}, 0.3, 0.3},
      {{1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3}, 0.7, 0.7},
      // The parameter 0.25 of ease-in-out lies at x = 0.274375, y = 0.15625.
      {UnitBezier::easeInOut(), 0.274375, 0.15625},
      // x = s³ has no slope at the start, where Newton's method stalls; s = 0.1 there.
      {{0, 0.8, 0, 1}, 0.001, 0.2224},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.value(c.x), c.y, 1e-9) << c.x;
}

TEST(UnitBezier, EaseInAndEaseOutMirrorEachOther) {
  const UnitBezier in = UnitBezier::easeIn();
  const UnitBezier out = UnitBezier::easeOut();
  for (const UnitBezier& curve : {in, out, UnitBezier::fold()}) {
    EXPECT_NEAR(curve.value(0), 0, 1e-9);
    EXPECT_NEAR(curve.value(1), 1, 1e-9);
  }
  for (double x = 0.05; x < 1; x += 0.05) {
    EXPECT_LT(in.value(x), x) << x;
    EXPECT_GT(out.value(x), x) << x;
    EXPECT_NEAR(in.value(x), 1 - out.value(1 - x), 1e-8) << x;
  }
  // The curves' values at half time, as browsers draw them.
  EXPECT_NEAR(in.value(0.5), 0.31536, 1e-4);
  EXPECT_NEAR(out.value(0.5), 0.68464, 1e-4);
}

TEST(UnitBezier, TheFoldCurveDrawsBackBeforeItRuns) {
  const UnitBezier fold = UnitBezier::fold();
  double lowest = 1;
  for (double x = 0.01; x < 0.5; x += 0.01) lowest = std::min(lowest, fold.value(x));
  EXPECT_NEAR(lowest, -0.02496, 1e-4);
  double previous = fold.value(0.5);
  for (double x = 0.55; x <= 1; x += 0.05) {
    EXPECT_GT(fold.value(x), previous) << x;
    previous = fold.value(x);
  }
}

}  // namespace
