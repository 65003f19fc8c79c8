/*
 * Checks the value that names what lies under the pointer, either a friend with an id or one of
 * three controls, and when two such values are equal.
 */
#include <string>

#include <gtest/gtest.h>

#include "Strip/StripTarget.h"

namespace {

// A friend is told from the controls by its kind alone, whatever its id spells.
TEST(StripTarget, AFriendIsNeverAControlAndAControlCarriesNoID) {
  const StripTarget controls[] = {StripTarget::foldButton(), StripTarget::badge(),
                                  StripTarget::hint()};
  // The empty id matters most: a control's friendID is empty too, so comparing ids alone would
  // make that friend equal to a control.
  for (const std::string id : {"", "waiting-filter-hint", "strip-fold-button", "s1"}) {
    const StripTarget friendCell = StripTarget::ofFriend(id);
    EXPECT_TRUE(friendCell.isFriend()) << id;
    EXPECT_EQ(friendCell.friendID(), id);
    for (const StripTarget& control : controls) EXPECT_NE(friendCell, control) << id;
  }
  for (const StripTarget& control : controls) {
    EXPECT_FALSE(control.isFriend());
    EXPECT_TRUE(control.friendID().empty());
  }
  EXPECT_NE(StripTarget::foldButton(), StripTarget::badge());
  EXPECT_NE(StripTarget::badge(), StripTarget::hint());
  EXPECT_NE(StripTarget::ofFriend("a"), StripTarget::ofFriend("b"));
  EXPECT_EQ(StripTarget::ofFriend("a"), StripTarget::ofFriend("a"));
}

}  // namespace
