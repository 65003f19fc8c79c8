/*
 * Runs MenuBarLabel::attention over a table of friend lists. A friend needing approval or an
 * answer makes it true, even listed after one in trouble; an empty list, or working, done or
 * trouble alone, gives false.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tray/MenuBar/MenuBarLabel.h"

namespace {

Friend in(CorvelState state) { return Friend{.id = "x", .state = std::move(state)}; }

struct Case {
  std::string name;
  std::vector<Friend> friends;
  bool attention;
};

TEST(MenuBarLabel, OnlyAFriendWaitingForTheUserCountsAsAttention) {
  const std::vector<Case> cases{
      {"none", {}, false},
      {"calm", {in(CorvelState::working()), in(CorvelState::done())}, false},
      {"trouble alone", {in(CorvelState::trouble("exit 1"))}, false},
      {"approval", {in(CorvelState::needsAttention(AttentionKind::approval, "Bash"))}, true},
      {"answer", {in(CorvelState::needsAttention(AttentionKind::answer, ""))}, true},
      {"behind trouble",
       {in(CorvelState::trouble("x")), in(CorvelState::needsAttention(AttentionKind::answer, ""))},
       true},
  };
  // EXPECT lets the later cases run after a failure, and the name tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(MenuBarLabel::attention(c.friends), c.attention) << c.name;
}

}  // namespace
