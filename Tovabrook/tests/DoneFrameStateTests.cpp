/*
 * Checks the state, age and burst that doneFrameState() gives for a frame number, on both sides of
 * the change from working to done.
 */
#include <gtest/gtest.h>

#include "Render/DoneFrameState.h"

namespace {

using Marketing::doneFrameState;

TEST(DoneFrameState, WorksSevenMinutesWithoutABurstUntilOnePointNineSeconds) {
  // The first and last working frames; 420 seconds are the seven minutes.
  for (const int frame : {0, 47}) {
    const DoneFrameState state = doneFrameState(frame);
    EXPECT_EQ(state.state, CorvelState::working()) << "frame " << frame;
    EXPECT_DOUBLE_EQ(state.stateAge, 420) << "frame " << frame;
    EXPECT_FALSE(state.burstStart) << "frame " << frame;
  }
}

TEST(DoneFrameState, TurnsDoneAsItsBurstStartsAndStaysSoToTheEnd) {
  for (const int frame : {48, 113}) {
    const DoneFrameState state = doneFrameState(frame);
    EXPECT_EQ(state.state, CorvelState::done()) << "frame " << frame;
    EXPECT_DOUBLE_EQ(state.stateAge, 0) << "frame " << frame;
    ASSERT_TRUE(state.burstStart) << "frame " << frame;
    EXPECT_DOUBLE_EQ(*state.burstStart, 1001.9);
  }
  // Frame 48 falls 0.02 s after the burst starts at 1001.9, while frame 47 is still working.
  EXPECT_DOUBLE_EQ(doneFrameState(48).time, 1001.92);
}

}  // namespace
