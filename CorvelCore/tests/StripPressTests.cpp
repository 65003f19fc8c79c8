/*
 * Drives the state machine that turns mouse-down, drag and mouse-up on the strip into a click, a
 * move or nothing. A mouse-down records the start point, the strip's offset, the target and the
 * time, and that state decides what the later drag, up or stale check answers. Event times are
 * passed in as arguments, so staleness is tested without waiting. The timing of the fold animation
 * is checked at the end.
 */
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GeometryPrinters.h"
#include "Strip/StripFold.h"
#include "Strip/StripPress.h"
#include "Strip/StripTarget.h"

using Result = StripPress::Result;

// Found by argument-dependent lookup, so GoogleTest can print the results it compares.
void PrintTo(const Result& result, std::ostream* out) {
  // The variant's alternatives are nested in StripPress, so lookup searches the global namespace.
  // Moved into the unnamed namespace below, this function would no longer be found.
  std::visit(
      [out](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        // The final else stands for Dropped, so an alternative added to Result needs its own
        // branch here or it prints as "dropped".
        if constexpr (std::is_same_v<R, StripPress::Move>)
          *out << "move" << testing::PrintToString(r.offset);
        else if constexpr (std::is_same_v<R, StripPress::Enter>)
          *out << "enter(" << static_cast<int>(r.target.kind()) << " " << r.target.friendID()
               << ")";
        else if constexpr (std::is_same_v<R, StripPress::Cancelled>)
          *out << "cancelled(" << r.wasMoving << ")";
        else if constexpr (std::is_same_v<R, StripPress::Pass>)
          *out << "pass";
        else if constexpr (std::is_same_v<R, StripPress::Handled>)
          *out << "handled";
        else
          *out << "dropped";
      },
      result);
}

namespace {

const Result handled = StripPress::Handled{};
const Result pass = StripPress::Pass{};
const Result dropped = StripPress::Dropped{};

const StripTarget s1 = StripTarget::ofFriend("s1");

Result move(double dx, double dy) { return StripPress::Move{{dx, dy}}; }

TEST(StripPress, StartsIdle) {
  const StripPress press;
  EXPECT_FALSE(press.press());
  EXPECT_FALSE(press.swallowing());
  EXPECT_FALSE(press.isActive());
  EXPECT_FALSE(press.isMoving());
  EXPECT_EQ(press.target(), std::nullopt);
  // Minus infinity makes the first real event the latest one, whatever its timestamp.
  EXPECT_EQ(press.lastEvent(), -std::numeric_limits<double>::infinity());
}

TEST(StripPress, ClickEnters) {
  StripPress press;
  EXPECT_EQ(press.down({100, 100}, {}, s1, 1, 1.0), handled);
  EXPECT_TRUE(press.isActive());
  EXPECT_EQ(press.target(), StripTarget::ofFriend("s1"));
  // This is about 2.2 points from the press, below the drag threshold of 4, so the release still
  // counts as a click.
  EXPECT_EQ(press.dragged({102, 101}, 1.1), handled);
  EXPECT_EQ(press.up(), (Result{StripPress::Enter{s1}}));
  EXPECT_FALSE(press.isActive());
  EXPECT_EQ(press.up(), pass);
}

TEST(StripPress, AClickOnAControlEntersThatControl) {
  for (const StripTarget& control :
       {StripTarget::foldButton(), StripTarget::badge(), StripTarget::hint()}) {
    StripPress press;
    press.down({0, 0}, {}, control, 1, 0);
    EXPECT_EQ(press.up(), (Result{StripPress::Enter{control}}));
  }
}

TEST(StripPress, NothingUnderThePointerPasses) {
  StripPress press;
  press.down({0, 0}, {}, s1, 1, 0);
  // A mouse-down on nothing still clears the earlier press and records its time, though the event
  // itself is passed on.
  EXPECT_EQ(press.down({5, 5}, {}, std::nullopt, 1, 2.0), pass);
  EXPECT_FALSE(press.isActive()) << "a new mouse-down forgets the old press";
  EXPECT_EQ(press.lastEvent(), 2.0);
  EXPECT_EQ(press.dragged({50, 50}, 2.1), pass);
}

TEST(StripPress, DragStartsAtFourPointsAndMeasuresFromThePress) {
  StripPress press;
  press.down({100, 100}, {10, 20}, s1, 1, 0);
  EXPECT_EQ(press.dragged({103.9, 100}, 0.1), handled);
  EXPECT_FALSE(press.isMoving());
  // Exactly 4 points is enough. The result is the offset at the press plus the distance moved: 10
  // + 4 = 14 across, and 20 + 0 = 20 down.
  EXPECT_EQ(press.dragged({104, 100}, 0.2), move(14, 20));
  EXPECT_TRUE(press.isMoving());
  // Once moving, even a return close to the start keeps moving.
  EXPECT_EQ(press.dragged({101, 99}, 0.3), move(11, 19));
  // Releasing after a move reports a drop, so a drag that began on a friend does not also enter
  // it.
  EXPECT_EQ(press.up(), dropped);
  EXPECT_FALSE(press.isActive());
}

TEST(StripPress, OffsetsRoundHalfAwayFromZero) {
  StripPress press;
  press.down({0, 0}, {0, 0}, s1, 1, 0);
  // Rounding half to even would give 10 and -10 here.
  EXPECT_EQ(press.dragged({10.5, -10.5}, 0.1), move(11, -11));
  // The pointer is back within 4 points of the start, but the move goes on: -0.4 rounds to 0 and
  // 2.5 to 3.
  EXPECT_EQ(press.dragged({-0.4, 2.5}, 0.2), move(0, 3));
}

TEST(StripPress, DoubleClickNeverEnters) {
  StripPress press;
  EXPECT_EQ(press.down({0, 0}, {}, s1, 1, 0), handled);
  EXPECT_EQ(press.up(), (Result{StripPress::Enter{s1}}));
  // A click count of 2 begins a swallowed press. It has no target, a drag of 40 points does not
  // move the strip, and the release is handled without entering again.
  EXPECT_EQ(press.down({0, 0}, {}, s1, 2, 0.2), handled);
  EXPECT_TRUE(press.swallowing());
  EXPECT_TRUE(press.isActive());
  EXPECT_EQ(press.target(), std::nullopt);
  EXPECT_EQ(press.dragged({40, 0}, 0.25), handled);
  EXPECT_EQ(press.up(), handled);
  EXPECT_FALSE(press.isActive());
}

TEST(StripPress, DraggedKeepsTheLatestTime) {
  StripPress press;
  press.down({0, 0}, {}, s1, 1, 5.0);
  // An event stamped earlier than the last one does not turn the time back, so it cannot make a
  // press look stale too soon.
  press.dragged({1, 0}, 4.0);
  EXPECT_EQ(press.lastEvent(), 5.0);
  press.dragged({1, 0}, 6.0);
  EXPECT_EQ(press.lastEvent(), 6.0);
  press.up();
  EXPECT_EQ(press.lastEvent(), 6.0) << "up does not count as an event";
}

TEST(StripPress, CancelIfStale) {
  StripPress idle;
  EXPECT_EQ(idle.cancelIfStale(false, 100), std::nullopt);

  StripPress press;
  press.down({0, 0}, {}, s1, 1, 10.0);
  // The limit is 0.25 s and has to be exceeded: a gap of exactly 0.25 keeps the press, 0.2501
  // cancels it.
  EXPECT_EQ(press.cancelIfStale(false, 10.25), std::nullopt);
  EXPECT_EQ(press.cancelIfStale(true, 99.0), std::nullopt) << "never while the button is held";
  EXPECT_EQ(press.cancelIfStale(false, 10.2501), (Result{StripPress::Cancelled{false}}));
  EXPECT_FALSE(press.isActive());

  press.down({0, 0}, {}, s1, 1, 20.0);
  press.dragged({10, 0}, 20.1);
  // The gap runs from the last drag, not from the press: 20.3 is 0.3 s after the mouse-down but
  // 0.2 s after the drag. At 20.4 the gap is 0.3 s and the move is cancelled.
  EXPECT_EQ(press.cancelIfStale(false, 20.3), std::nullopt);
  EXPECT_EQ(press.cancelIfStale(false, 20.4), (Result{StripPress::Cancelled{true}}));

  // A triple click is swallowed as well, and it can go stale like any other press.
  press.down({0, 0}, {}, s1, 3, 30.0);
  EXPECT_EQ(press.cancelIfStale(false, 31.0), (Result{StripPress::Cancelled{false}}));
  EXPECT_FALSE(press.swallowing());
}

TEST(StripFoldTiming, DelaysAndTotals) {
  // The last argument reverses the order of the cells: with true the first of five waits longest,
  // with false the last one does.
  EXPECT_DOUBLE_EQ(StripFold::delay(0, 5, true), 0.14);
  EXPECT_DOUBLE_EQ(StripFold::delay(0, 5, false), 0);
  EXPECT_DOUBLE_EQ(StripFold::delay(4, 5, true), 0);
  EXPECT_DOUBLE_EQ(StripFold::delay(4, 5, false), 0.14);
  EXPECT_DOUBLE_EQ(StripFold::delay(7, 5, true), 0) << "a step below 0 counts as 0";
  EXPECT_DOUBLE_EQ(StripFold::totalDuration(0), 0.26);
  EXPECT_DOUBLE_EQ(StripFold::totalDuration(1), 0.26);
  // The longest delay plus the duration of one cell: 0.14 + 0.26 = 0.40. With no cells or a single
  // one there is no delay to add.
  EXPECT_DOUBLE_EQ(StripFold::totalDuration(5), 0.40);
}

}  // namespace
