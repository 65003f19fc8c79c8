/*
 * Checks which DropAction results from dropping a friend on a target, given whether the friend is
 * past and whether it is off the strip. A table covers the four targets against the three kinds of
 * friend, and the other tests pin down the role of the stored flag and the equality of targets and
 * actions.
 */
#include <tuple>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "Map/CorvelDrop.h"

namespace {

enum class Who { past, onStrip, offStrip };

// A past friend gets the same record as one on the strip; only the bool passed to action tells
// them apart.
Friend friendFor(Who who) {
  return Friend{.id = "a", .name = "푸딩", .stripOut = who == Who::offStrip};
}

// The argument of bringBack is the strip flag the friend returns with: false for the strip, true
// for out. The map names neither side, so it passes nullopt.
TEST(CorvelDrop, EveryTargetAndKindOfFriendHasItsAction) {
  const std::vector<std::tuple<CorvelDrop, Who, DropAction>> table = {
      {CorvelDrop::strip, Who::past, DropAction::bringBack(false)},
      {CorvelDrop::strip, Who::onStrip, DropAction::none()},
      {CorvelDrop::strip, Who::offStrip, DropAction::setStripOut(false)},
      {CorvelDrop::out, Who::past, DropAction::bringBack(true)},
      {CorvelDrop::out, Who::onStrip, DropAction::setStripOut(true)},
      {CorvelDrop::out, Who::offStrip, DropAction::none()},
      {CorvelDrop::past, Who::past, DropAction::none()},
      {CorvelDrop::past, Who::onStrip, DropAction::letGo()},
      {CorvelDrop::past, Who::offStrip, DropAction::letGo()},
      {CorvelDrop::map, Who::past, DropAction::bringBack(std::nullopt)},
      {CorvelDrop::map, Who::onStrip, DropAction::none()},
      {CorvelDrop::map, Who::offStrip, DropAction::none()},
  };
  for (const auto& [target, who, expected] : table)
    EXPECT_EQ(CorvelDrop::action(friendFor(who), who == Who::past, target), expected)
        << static_cast<int>(target.place()) << " " << static_cast<int>(who);
}

TEST(CorvelDrop, PastFriendsOffTheStripComeBackAsTheTargetSays) {
  // A past friend's stored flag does not decide; the target does.
  Friend stored = friendFor(Who::offStrip);
  EXPECT_EQ(CorvelDrop::action(stored, true, CorvelDrop::strip), DropAction::bringBack(false));
  EXPECT_EQ(CorvelDrop::action(stored, true, CorvelDrop::map), DropAction::bringBack(std::nullopt));
}

TEST(CorvelDrop, TargetsAreEqualAndHashedByPlace) {
  // The strip is listed twice, so five values leave four only if equal targets also hash alike.
  const std::unordered_set<CorvelDrop> targets = {
      CorvelDrop::strip, CorvelDrop::out, CorvelDrop::past, CorvelDrop::map, CorvelDrop::strip};
  EXPECT_EQ(targets.size(), 4u);
  EXPECT_EQ(CorvelDrop(CorvelDrop::out), CorvelDrop::out);
  EXPECT_NE(CorvelDrop(CorvelDrop::out), CorvelDrop::past);
  EXPECT_NE(DropAction::setStripOut(true), DropAction::setStripOut(false));
  EXPECT_NE(DropAction::bringBack(std::nullopt), DropAction::bringBack(false));
}

}  // namespace
