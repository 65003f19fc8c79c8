/*
 * Checks dragFrameState, which turns a frame number into the full state of a scripted drag: its
 * time, offset, pressed pointer and, while one is held, a drag record with samples. Frames step by
 * 1/25 s from time 1000, and the script moves from dx -125 to 125 and back. Tests ask for single
 * frames in whatever order suits them, so a frame's state has to follow from its number alone.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Render/DragFrameState.h"

namespace {

using Marketing::dragFrameState;

TEST(DragFrameState, HoldsARecordOnlyFromEachLiftUntilItsLandingHasSettled) {
  for (int frame = 0; frame < DragFrameState::frameCount; ++frame) {
    // The first lift, at 1000.5, falls between frame 12 (1000.48) and frame 13 (1000.52), so 13 is
    // the first frame with a record.
    const bool carried = (frame >= 13 && frame <= 48) || (frame >= 70 && frame <= 106);
    const DragFrameState state = dragFrameState(frame);
    EXPECT_EQ(state.drag.has_value(), carried) << "frame " << frame;
    EXPECT_EQ(state.grabbed, carried) << "frame " << frame;
  }
}

TEST(DragFrameState, StartsEachRecordAtItsHalfsLift) {
  EXPECT_DOUBLE_EQ(dragFrameState(13).drag->startedAt, 1000.5);
  EXPECT_DOUBLE_EQ(dragFrameState(70).drag->startedAt, 1002.8);
  EXPECT_DOUBLE_EQ(dragFrameState(70).time, 1002.8);
}

TEST(DragFrameState, ReleasesThePointerAtTheDropAndKeepsOnlyTheLastSamples) {
  struct DropCase {
    int frame;
    double droppedAt;
  };
  // Each drop is checked at the first frame after it and at the last frame that still has a
  // record. For example, 1001.55 lies between frame 38 (1001.52) and frame 39 (1001.56).
  for (const DropCase& drop : {DropCase{39, 1001.55}, DropCase{48, 1001.55}, DropCase{97, 1003.85},
                               DropCase{106, 1003.85}}) {
    const DragFrameState state = dragFrameState(drop.frame);
    ASSERT_TRUE(state.drag) << "frame " << drop.frame;
    ASSERT_TRUE(state.drag->droppedAt) << "frame " << drop.frame;
    EXPECT_DOUBLE_EQ(*state.drag->droppedAt, drop.droppedAt);
    EXPECT_FALSE(state.pressed) << "frame " << drop.frame;
    // 127 sample times from the lift to the drop, of which the last 0.8 s stay.
    EXPECT_DOUBLE_EQ(state.drag->samples.back().t, drop.droppedAt) << "frame " << drop.frame;
    // Samples are 1/120 s apart, so 0.8 s spans 96 steps, which makes 97 samples with both ends
    // counted.
    EXPECT_EQ(state.drag->samples.size(), 97u) << "frame " << drop.frame;
  }
  for (const int carrying : {38, 96}) {
    const DragFrameState state = dragFrameState(carrying);
    EXPECT_FALSE(state.drag->droppedAt) << "frame " << carrying;
    EXPECT_TRUE(state.pressed) << "frame " << carrying;
  }
}

TEST(DragFrameState, SamplesNoLaterThanTheFrameItself) {
  const DragFrameState state = dragFrameState(20);
  EXPECT_DOUBLE_EQ(state.drag->samples.front().t, 1000.5);
  EXPECT_LE(state.drag->samples.back().t, state.time);
  EXPECT_GT(state.drag->samples.back().t, state.time - 1.0 / 120);
  // Frame 20 is at 1000.8, 0.3 s after the lift: 36 steps of 1/120 s plus the first sample.
  EXPECT_EQ(state.drag->samples.size(), 37u);
}

TEST(DragFrameState, RestsAtOneEndBeforeEachMoveAndAtTheOtherAfterIt) {
  struct OffsetCase {
    int frame;
    double dx;
  };
  for (const OffsetCase& rest : {OffsetCase{0, -125}, OffsetCase{12, -125}, OffsetCase{33, 125},
                                 OffsetCase{60, 125}, OffsetCase{70, 125}, OffsetCase{113, -125}}) {
    const DragFrameState state = dragFrameState(rest.frame);
    EXPECT_NEAR(state.offset.dx, rest.dx, 1e-9) << "frame " << rest.frame;
    EXPECT_NEAR(state.offset.dy, 0, 1e-9) << "frame " << rest.frame;
  }
}

TEST(DragFrameState, LiftsTheStripOnItsArcWhileThePointerRidesAboveIt) {
  // Frame 80 is halfway through the second move.
  const DragFrameState state = dragFrameState(80);
  EXPECT_NEAR(state.offset.dx, 0, 1e-9);
  EXPECT_NEAR(state.offset.dy, 26, 1e-9);
  const DragSample& last = state.drag->samples.back();
  EXPECT_NEAR(last.t, 1003.2, 1e-9);
  EXPECT_NEAR(last.x, 0, 1e-9);
  // A sample's y has the opposite sign to the offset's dy, so the same height reads 26 there and
  // -26 here.
  EXPECT_NEAR(last.y, -26, 1e-9);
  EXPECT_TRUE(state.pressed);
}

TEST(DragFrameState, ShowsItsFrameAtAFrozenTimeOfOneTwentyFifthASecondAStep) {
  EXPECT_DOUBLE_EQ(dragFrameState(0).time, 1000);
  EXPECT_DOUBLE_EQ(dragFrameState(113).time, 1004.52);
}

}  // namespace
