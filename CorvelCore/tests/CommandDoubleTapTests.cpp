/*
 * Feeds timed presses, releases and other input to CommandDoubleTap and checks what handle answers
 * after each one. The run helper plays a whole sequence through one fresh detector, so the steps
 * depend on those before them and a failure names its step. The answer is true at the release that
 * ends a second short tap, provided nothing else happened in between. The last test reads the
 * state kept between calls instead.
 */
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Strip/CommandDoubleTap.h"

namespace {

using Input = CommandDoubleTap::Input;

struct Step {
  Input input;
  double time;
  std::optional<std::uint64_t> activity;
  bool want;
};

void run(const std::vector<Step>& steps) {
  CommandDoubleTap tap;
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(tap.handle(steps[i].input, steps[i].time, steps[i].activity), steps[i].want)
        << "step " << i;
}

// The first and third flags differ on a change: true and false give down, false and true give up.
// With the second flag set, the same two changes become other.
TEST(CommandDoubleTap, InputFromModifierChanges) {
  EXPECT_EQ(CommandDoubleTap::input(true, false, false), Input::down);
  EXPECT_EQ(CommandDoubleTap::input(false, false, true), Input::up);
  EXPECT_EQ(CommandDoubleTap::input(true, true, false), Input::other);
  EXPECT_EQ(CommandDoubleTap::input(false, true, true), Input::other);
  EXPECT_EQ(CommandDoubleTap::input(true, false, true), std::nullopt);
  EXPECT_EQ(CommandDoubleTap::input(false, false, false), std::nullopt);
}

TEST(CommandDoubleTap, TwoQuickTaps) {
  run({{Input::down, 0.0, 7, false},
       {Input::up, 0.2, 7, false},
       {Input::down, 0.5, 7, false},
       {Input::up, 0.7, 7, true}});
}

TEST(CommandDoubleTap, MissingCountsCompareEqual) {
  run({{Input::down, 0.0, std::nullopt, false},
       {Input::up, 0.1, std::nullopt, false},
       {Input::down, 0.2, std::nullopt, false},
       {Input::up, 0.3, std::nullopt, true}});
}

// Both holds last exactly 0.25, and quarters have no rounding error in a double, so this tests the
// limit itself.
TEST(CommandDoubleTap, HoldLimitIsInclusive) {
  run({{Input::down, 0.0, 1, false},
       {Input::up, 0.25, 1, false},
       {Input::down, 0.5, 1, false},
       {Input::up, 0.75, 1, true}});
}

// The hold of 0.4 is dropped, so the tap ending at 0.6 counts as the first and the one ending at
// 0.8 completes the pair.
TEST(CommandDoubleTap, ALongPressDoesNotCount) {
  run({{Input::down, 0.0, 1, false},
       {Input::up, 0.4, 1, false},
       {Input::down, 0.5, 1, false},
       {Input::up, 0.6, 1, false},
       {Input::down, 0.7, 1, false},
       {Input::up, 0.8, 1, true}});
}

// The press at 0.7 comes 0.5 after the release and with a new count, so it starts a new pair that
// ends at 1.1.
TEST(CommandDoubleTap, ALongPauseRestartsSoAThirdTapCompletes) {
  run({{Input::down, 0.0, 1, false},
       {Input::up, 0.2, 1, false},
       {Input::down, 0.7, 2, false},
       {Input::up, 0.9, 2, false},
       {Input::down, 1.0, 2, false},
       {Input::up, 1.1, 2, true}});
}

TEST(CommandDoubleTap, OtherInputCancels) {
  run({{Input::down, 0.0, 1, false},
       {Input::up, 0.1, 1, false},
       {Input::down, 0.2, 2, false},
       {Input::up, 0.3, 2, false}});
  // The count stays at 1 here, so the other event alone has to break the pair.
  run({{Input::down, 0.0, 1, false},
       {Input::up, 0.1, 1, false},
       {Input::other, 0.15, 1, false},
       {Input::down, 0.2, 1, false},
       {Input::up, 0.3, 1, false}});
}

TEST(CommandDoubleTap, UpWithoutPressAndStateAfterCompletion) {
  CommandDoubleTap tap;
  EXPECT_FALSE(tap.handle(Input::up, 1.0, 3));
  tap.handle(Input::down, 2.0, 3);
  tap.handle(Input::up, 2.1, 3);
  EXPECT_EQ(tap.firstReleasedAt(), 2.1);
  EXPECT_EQ(tap.activityAtStart(), 3u);
  tap.handle(Input::down, 2.2, 3);
  EXPECT_TRUE(tap.handle(Input::up, 2.3, 3));
  // Completion clears all three values, so the second tap cannot also serve as the first of
  // another pair.
  EXPECT_EQ(tap.pressedAt(), std::nullopt);
  EXPECT_EQ(tap.firstReleasedAt(), std::nullopt);
  EXPECT_EQ(tap.activityAtStart(), std::nullopt);
}

}  // namespace
