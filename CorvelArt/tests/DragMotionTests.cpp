#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Drag/DragMotion.h"

namespace {

// Samples every 1/120 s from `from` to `to`, moving at `vx` points per second.
std::vector<DragSample> steady(double from, double to, double vx) {
  std::vector<DragSample> samples;
  for (int i = 0; from + i / 120.0 <= to + 1e-12; ++i) {
    const double t = from + i / 120.0;
    samples.push_back({t, vx * (t - from), 40});
  }
  return samples;
}

TEST(DragMotionFollowOrder, CountsCellsBetweenCentres) {
  const Rect grabbed(100, 0, 50, 60);
  const std::vector<std::pair<Rect, int>> cases = {
      {grabbed, 0},
      {Rect(150, 0, 50, 60), 1},
      {Rect(200, 0, 50, 60), 2},  // two columns away
      {Rect(0, 0, 50, 60), 2},
      {Rect(150, 60, 50, 60), 2},  // a diagonal neighbour
      {Rect(125, 0, 50, 60), 1},   // half a cell rounds away from zero
      {Rect(120, 0, 50, 60), 0},
      {Rect(100, 0, 0, 60), 0},  // no width
      {Rect(100, 0, 50, 0), 0},
      {Rect(100, 0, -50, 60), 0},
      {Rect(100, 0, NAN, 60), 0},
      {Rect(1e300, 0, 1e-300, 60), std::numeric_limits<int>::max()},
      {Rect(1e9, 0, 1e-9, 60), std::numeric_limits<int>::max()},
  };
  for (const auto& [cell, want] : cases)
    EXPECT_EQ(DragMotion::followOrder(cell, grabbed), want) << cell.minX() << " " << cell.width();
}

TEST(DragMotionDelay, GrowsWithTheOrderUpToEight) {
  EXPECT_EQ(DragMotion::delay(0), 0);
  EXPECT_EQ(DragMotion::delay(-3), 0);
  EXPECT_DOUBLE_EQ(DragMotion::delay(1), 0.045);
  EXPECT_DOUBLE_EQ(DragMotion::delay(8), 0.36);
  EXPECT_DOUBLE_EQ(DragMotion::delay(9), 0.36);
  EXPECT_DOUBLE_EQ(DragMotion::delay(100), 0.36);
  EXPECT_DOUBLE_EQ(DragMotion::delay(std::numeric_limits<int>::min()), 0);
}

TEST(DragMotionVelocity, OverTheLastEightyMilliseconds) {
  EXPECT_EQ(DragMotion::velocity({}, 1), Vector{});
  const std::vector<DragSample> one = {{1, 10, 10}};
  EXPECT_EQ(DragMotion::velocity(one, 1), Vector{});
  const std::vector<DragSample> old = {{0, 0, 0}, {0.05, 10, 0}};
  EXPECT_EQ(DragMotion::velocity(old, 0.2), Vector{});
  const std::vector<DragSample> sameTime = {{1, 0, 0}, {1, 10, 0}};
  EXPECT_EQ(DragMotion::velocity(sameTime, 1), Vector{});

  const std::vector<DragSample> samples = {{0, 0, 0}, {0.05, 10, -5}, {0.1, 30, -10}, {0.2, 0, 0}};
  // At 0.1 the window holds the samples after 0.02 up to 0.1.
  EXPECT_NEAR(DragMotion::velocity(samples, 0.1).dx, 400, 1e-9);
  EXPECT_NEAR(DragMotion::velocity(samples, 0.1).dy, -100, 1e-9);
  // One sample alone in the window gives nothing.
  EXPECT_EQ(DragMotion::velocity(samples, 0.2), Vector{});
  EXPECT_EQ(DragMotion::velocity(samples, 0.099), Vector{});
  EXPECT_NEAR(DragMotion::velocity(steady(0, 0.5, 800), 0.5).dx, 800, 1e-6);
}

TEST(DragMotionTilt, TargetFollowsTheSpeedUpToTwelveDegrees) {
  EXPECT_DOUBLE_EQ(DragMotion::targetTilt(800), 12);
  EXPECT_DOUBLE_EQ(DragMotion::targetTilt(400), 6);
  EXPECT_DOUBLE_EQ(DragMotion::targetTilt(5000), 12);
  EXPECT_DOUBLE_EQ(DragMotion::targetTilt(-5000), -12);
  EXPECT_EQ(DragMotion::maxTilt, 12);
  const auto samples = steady(0, 0.5, 800);
  EXPECT_DOUBLE_EQ(DragMotion::targetTilt(DragMotion::velocity(samples, 0.5).dx), 12);
}

TEST(DragMotionTilt, TheSpringSwingsBehindTheMotionWithinLimits) {
  EXPECT_EQ(DragMotion::tilt({}, 1, 0, std::nullopt), 0);
  const auto samples = steady(0, 1, 800);
  // Nothing before the first sample, nor before the follower's delayed time reaches it.
  EXPECT_EQ(DragMotion::tilt(samples, 0, 0, std::nullopt), 0);
  EXPECT_EQ(DragMotion::tilt(samples, 0.2, 0.2, std::nullopt), 0);
  // Steady motion settles on the target.
  EXPECT_NEAR(DragMotion::tilt(samples, 1, 0, std::nullopt), 12, 0.2);
  EXPECT_GT(DragMotion::tilt(samples, 0.1, 0, std::nullopt), 0);
  // A follower lags the grabbed one.
  EXPECT_LT(DragMotion::tilt(samples, 0.1, 0.045, std::nullopt),
            DragMotion::tilt(samples, 0.1, 0, std::nullopt));
  // Faster motion overshoots, but never past 13.8 either way.
  double most = 0;
  for (const double vx : {5000.0, -5000.0}) {
    const auto fast = steady(0, 1, vx);
    for (double t = 0; t <= 1; t += 0.01) {
      const double angle = DragMotion::tilt(fast, t, 0, std::nullopt);
      EXPECT_LE(std::abs(angle), 13.8 + 1e-12) << t;
      most = std::max(most, std::abs(angle));
    }
  }
  EXPECT_DOUBLE_EQ(most, 13.8);
  // After the drop the target is 0, and the spring swings back.
  const double dropped = DragMotion::tilt(samples, 1, 0, 0.5);
  EXPECT_LT(std::abs(dropped), 1);
}

TEST(DragMotionLanding, SquashesThenSettles) {
  EXPECT_EQ(DragMotion::landing(0), (DragMotion::Squash{1.1, 0.9}));
  EXPECT_EQ(DragMotion::landing(-2), (DragMotion::Squash{1.1, 0.9}));
  EXPECT_NEAR(DragMotion::landing(0.4).sx, 0.95, 1e-12);
  EXPECT_NEAR(DragMotion::landing(0.4).sy, 1.06, 1e-12);
  EXPECT_NEAR(DragMotion::landing(0.2).sx, (1.1 + 0.95) / 2, 1e-12);
  EXPECT_NEAR(DragMotion::landing(0.7).sy, 0.99, 1e-12);
  EXPECT_EQ(DragMotion::landing(1), (DragMotion::Squash{1, 1}));
  EXPECT_EQ(DragMotion::landing(7), (DragMotion::Squash{1, 1}));
}

}  // namespace
