/*
 * Checks the badge that stands in for the friends while the strip is folded: the total, how many
 * wait for the user, and the leading characters in list order.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Strip/StripBadge.h"

namespace {

Friend friendAs(CharacterID dessert, CorvelState state = CorvelState::working()) {
  Friend f;
  f.character.base = dessert;
  f.state = std::move(state);
  return f;
}

TEST(StripBadge, NoneUnlessFoldedWithFriends) {
  const std::vector<Friend> two = {friendAs(CharacterID::mochi), friendAs(CharacterID::donut)};
  EXPECT_EQ(StripBadge::of(two, false), std::nullopt);
  // An empty list gives no badge at all, not one with zeros.
  EXPECT_EQ(StripBadge::of({}, true), std::nullopt);
  EXPECT_EQ(StripBadge::of(two, true),
            (StripBadge{2, 0, {CharacterID::mochi, CharacterID::donut}}));
}

TEST(StripBadge, CountsEveryFriendButShowsTheFirstThreeInOrder) {
  const auto waiting = CorvelState::needsAttention(AttentionKind::approval, "allow?");
  const std::vector<Friend> friends = {friendAs(CharacterID::hotteok),
                                       friendAs(CharacterID::pudding, waiting),
                                       friendAs(CharacterID::hotteok, CorvelState::trouble("boom")),
                                       friendAs(CharacterID::dumpling, waiting)};
  // Of four friends two wait, since trouble is not waiting. The repeated hotteok is kept, and the
  // dumpling in fourth place is not shown but still counts in both numbers.
  EXPECT_EQ(StripBadge::of(friends, true),
            (StripBadge{4, 2, {CharacterID::hotteok, CharacterID::pudding, CharacterID::hotteok}}));
}

}  // namespace
