/*
 * Checks the pose of a dragged item as a function of time, from the press through carrying to
 * landing. Pointer samples go in through record(), setting droppedAt starts the landing, and
 * pose() is const, so it can be asked for times in any order. Expected poses are written as
 * positional braces and so depend on DragPose's field order: carried, tilt, lift, rise, bob, sx,
 * sy, puff, stateMix.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "Drag/CorvelDragState.h"

namespace {

void expectPose(const DragPose& got, const DragPose& want, const char* where) {
  EXPECT_EQ(got.carried, want.carried) << where;
  EXPECT_NEAR(got.tilt, want.tilt, 1e-9) << where;
  EXPECT_NEAR(got.lift, want.lift, 1e-9) << where;
  EXPECT_NEAR(got.rise, want.rise, 1e-9) << where;
  EXPECT_NEAR(got.bob, want.bob, 1e-9) << where;
  EXPECT_NEAR(got.sx, want.sx, 1e-9) << where;
  EXPECT_NEAR(got.sy, want.sy, 1e-9) << where;
  EXPECT_NEAR(got.puff, want.puff, 1e-9) << where;
  EXPECT_NEAR(got.stateMix, want.stateMix, 1e-9) << where;
}

// A drag from time 0 to the right at `vx` points per second, sampled every 1/120 s until `until`.
CorvelDragState carried(double vx, double until, bool reduceMotion = false) {
  CorvelDragState drag(0, reduceMotion);
  // Times come from i / 120.0 rather than a running sum, so rounding does not build up; until =
  // 0.5 gives 61 samples, with the slack guarding the last one.
  for (int i = 0; i / 120.0 <= until + 1e-12; ++i) drag.record({i / 120.0, vx * i / 120.0, 0});
  return drag;
}

TEST(DragPose, NeutralAndLifted) {
  const DragPose neutral;
  expectPose(neutral, {false, 0, 1, 0, 0, 1, 1, 0, 1}, "neutral");
  expectPose(DragPose::lifted, {true, 0, 1.06, 5, 0, 1, 1, 0, 0}, "lifted");
}

TEST(CorvelDragState, StartsCarriedWithNothingRecorded) {
  const CorvelDragState drag(10, true);
  EXPECT_EQ(drag.startedAt, 10);
  EXPECT_TRUE(drag.reduceMotion);
  EXPECT_EQ(drag.droppedAt, std::nullopt);
  EXPECT_TRUE(drag.samples.empty());
  EXPECT_EQ(drag.order, 0);
  EXPECT_EQ(drag.fixed, std::nullopt);
  EXPECT_EQ(CorvelDragState::settleTime, 0.4);
}

TEST(CorvelDragState, RecordKeepsTheLastEightHundredMilliseconds) {
  CorvelDragState drag(0, false);
  drag.record({0.99, 0, 0});
  drag.record({1.0, 1, 0});
  drag.record({1.5, 2, 0});
  EXPECT_EQ(drag.samples.size(), 3u);
  drag.record({1.8, 3, 0});
  // 0.99 is more than 0.8 s older than 1.8; 1.0 exactly 0.8 s older stays.
  EXPECT_EQ(drag.samples, (std::vector<DragSample>{{1.0, 1, 0}, {1.5, 2, 0}, {1.8, 3, 0}}));
  // A gap longer than the window clears the older samples but keeps the new one.
  drag.record({10, 4, 0});
  EXPECT_EQ(drag.samples, (std::vector<DragSample>{{10, 4, 0}}));
}

TEST(CorvelDragState, FollowersGetTheirOwnCopy) {
  const CorvelDragState drag = carried(800, 0.2);
  const CorvelDragState follower = drag.following(3);
  EXPECT_EQ(follower.order, 3);
  EXPECT_EQ(drag.order, 0);
  EXPECT_NE(follower, drag);
  // Going back to order 0 restores equality, so order is replaced, not added to, and nothing else
  // that equality compares was changed.
  EXPECT_EQ(follower.following(0), drag);
}

TEST(CorvelDragState, WithoutSamplesOnlyTheLiftRuns) {
  const CorvelDragState drag(10, false);
  expectPose(drag.pose(10), {true, 0, 1, 0, 0, 1, 1, 0, 0}, "press");
  // The lift takes 0.12 s from the press, so 0.06 s in it is halfway: 1 + 0.06 / 2 and 5 / 2.
  const DragPose half = drag.pose(10.06);
  EXPECT_NEAR(half.lift, 1.03, 1e-9);
  EXPECT_NEAR(half.rise, 2.5, 1e-9);
  expectPose(drag.pose(10.12), DragPose::lifted, "lifted");
  expectPose(drag.pose(50), DragPose::lifted, "later");
  expectPose(drag.pose(9), {true, 0, 1, 0, 0, 1, 1, 0, 0}, "before the press");
}

TEST(CorvelDragState, CarriedItTiltsAndBobsWithThePointer) {
  const CorvelDragState drag = carried(800, 0.5);
  const DragPose pose = drag.pose(0.5);
  EXPECT_TRUE(pose.carried);
  EXPECT_GT(pose.tilt, 5);
  EXPECT_NEAR(pose.lift, 1.06, 1e-12);
  EXPECT_NEAR(pose.rise, 5, 1e-12);
  // At 800 points per second of 900 the bob reaches 8/9 of its height, every 0.28 s.
  const double bob = -2.5 * 800.0 / 900 * std::abs(std::sin(0.5 * std::numbers::pi / 0.28));
  // The sine is about -0.623 here; its absolute value keeps the bob on the negative side, at about
  // -1.39.
  EXPECT_NEAR(pose.bob, bob, 1e-6);
  EXPECT_LT(pose.bob, 0);
  EXPECT_EQ(pose.stateMix, 0);
  // A follower bobs and swings on its delayed time; its lift is not delayed.
  const DragPose follower = drag.following(2).pose(0.5);
  EXPECT_NEAR(follower.bob,
              -2.5 * 800.0 / 900 * std::abs(std::sin((0.5 - 0.09) * std::numbers::pi / 0.28)),
              1e-6);
  EXPECT_LT(follower.tilt, pose.tilt);
  EXPECT_NEAR(follower.lift, 1.06, 1e-12);
}

TEST(CorvelDragState, ReduceMotionLiftsWithoutTiltOrBob) {
  const CorvelDragState drag = carried(800, 0.5, true);
  expectPose(drag.pose(0.5), DragPose::lifted, "reduced");
}

TEST(CorvelDragState, LandsWithASquashAPuffAndTheStateReturning) {
  CorvelDragState drag = carried(800, 0.5);
  // Read before droppedAt is set, because from then on pose(0.5) describes the landing.
  const double tiltAtDrop = drag.pose(0.5).tilt;
  drag.droppedAt = 0.5;
  expectPose(drag.pose(0.5), {false, tiltAtDrop, 1, 0, 0, 1.1, 0.9, 0, 0}, "drop instant");
  const DragPose middle = drag.pose(0.6);
  // 0.1 s after the drop is 0.4 of the puff's 0.25 s and a quarter of the 0.4 s settle time, where
  // the cosine ease gives about 0.146.
  EXPECT_NEAR(middle.puff, 0.4, 1e-9);
  EXPECT_NEAR(middle.stateMix, (1 - std::cos(std::numbers::pi * 0.25)) / 2, 1e-9);
  EXPECT_LT(std::abs(middle.tilt), std::abs(tiltAtDrop));
  // Puff is full from 0.25 s to 0.4 s after the drop, both included.
  for (const double t : {0.75, 0.8, 0.85, 0.9}) {
    EXPECT_NEAR(drag.pose(t).puff, 1, 1e-9) << t;
    EXPECT_TRUE(drag.isAnimating(t)) << t;
  }
  EXPECT_NEAR(drag.pose(0.9).stateMix, 1, 1e-9);
  EXPECT_NEAR(drag.pose(0.9).tilt, 0, 1e-9);
  expectPose(drag.pose(0.9 + 1e-6), DragPose{}, "settled");
  expectPose(drag.pose(20), DragPose{}, "long after");
  EXPECT_FALSE(drag.isAnimating(0.9 + 1e-6));
  EXPECT_TRUE(drag.isAnimating(0.4));
  // With no drop there is nothing to settle from, so it goes on animating however late it is
  // asked.
  EXPECT_TRUE(CorvelDragState(0, false).isAnimating(1e9));
}

TEST(CorvelDragState, AFixedPoseHoldsAtEveryTimeAndNeverSettles) {
  CorvelDragState drag = carried(800, 0.5);
  drag.droppedAt = 0.5;
  const DragPose pose = {.carried = true, .tilt = -6, .lift = 1.06, .rise = 5, .stateMix = 0};
  drag.fixed = pose;
  // The times lie before the press, at it, at the drop, in the landing and long after; the fixed
  // pose overrides them all.
  for (const double t : {-1.0, 0.0, 0.5, 0.7, 1e9}) {
    EXPECT_EQ(drag.pose(t), pose) << t;
    EXPECT_TRUE(drag.isAnimating(t)) << t;
  }
}

}  // namespace
