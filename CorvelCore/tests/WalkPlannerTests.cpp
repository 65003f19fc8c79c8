/*
 * Checks how movers are divided into walkers and jumpers, and how a count of working friends
 * becomes a busy level and its word. The split fills the places left below six walkers in the
 * order of the movers; whoever finds none jumps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Map/Busy.h"
#include "Map/WalkPlanner.h"

namespace {

// Five already walk, so one place is left and the first mover takes it.
TEST(WalkPlanner, FreePlacesBelowSixWalkersThenJumps) {
  const std::vector<std::string> movers{"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};
  const auto split = WalkPlanner::split(movers, {"a", "b", "c", "d", "e"});
  EXPECT_EQ(split.walk, (std::vector<std::string>{"m1"}));
  EXPECT_EQ(split.jump, (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6", "m7", "m8"}));
}

// "a" is among the five walkers and keeps its own place. The single free one goes to "x", which
// leaves "y" and "z" to jump.
TEST(WalkPlanner, AMoverAlreadyWalkingWalksOnWithoutAPlace) {
  const std::vector<std::string> movers{"x", "a", "y", "z"};
  const auto split = WalkPlanner::split(movers, {"a", "b", "c", "d", "e"});
  EXPECT_EQ(split.walk, (std::vector<std::string>{"x", "a"}));
  EXPECT_EQ(split.jump, (std::vector<std::string>{"y", "z"}));
}

// Seven walkers are more than the six places. The free count must then act as zero, not as -1 or a
// wrapped large number.
TEST(WalkPlanner, MoreWalkersThanPlacesLeaveNoneFree) {
  const std::vector<std::string> movers{"g", "x"};
  const auto split = WalkPlanner::split(movers, {"a", "b", "c", "d", "e", "f", "g"});
  EXPECT_EQ(split.walk, (std::vector<std::string>{"g"}));
  EXPECT_EQ(split.jump, (std::vector<std::string>{"x"}));
  EXPECT_EQ(WalkPlanner::split({}, {}), WalkPlanner::Split{});
}

// The level rises at 4 and again at 8, then stays at 2.
TEST(Busy, LevelFromTheWorkshopCount) {
  for (const auto& [working, level] :
       std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {40, 2}})
    EXPECT_EQ(Busy::level(working), level) << working;
}

TEST(Busy, WordOfEachLevel) {
  const auto korean = Localizer::korean();
  EXPECT_EQ(Busy::word(0, korean), "한가해요");
  EXPECT_EQ(Busy::word(1, korean), "바빠요");
  EXPECT_EQ(Busy::word(2, korean), "아주 바빠요");
  // Levels other than 0 and 1 get the strongest word, negative ones included.
  EXPECT_EQ(Busy::word(7, korean), "아주 바빠요");
  EXPECT_EQ(Busy::word(-1, korean), "아주 바빠요");
  const auto english = Localizer::english({{"바빠요", "Busy"}});
  EXPECT_EQ(Busy::word(1, english), "Busy");
  // A text missing from the table comes back as its Korean key.
  EXPECT_EQ(Busy::word(0, english), "한가해요");
}

}  // namespace
