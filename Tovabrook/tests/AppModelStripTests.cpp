#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace {

Friend friendOf(const std::string& id, CorvelState state, bool stripOut = false) {
  Friend one;
  one.id = id;
  one.state = std::move(state);
  one.stripOut = stripOut;
  return one;
}

std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> out;
  for (const Friend& one : friends) out.push_back(one.id);
  return out;
}

// A waiting friend, one at work, one at work off the strip and one done.
std::vector<Friend> mixed() {
  return {friendOf("ask", CorvelState::needsAttention(AttentionKind::approval, "allow?")),
          friendOf("busy", CorvelState::working()), friendOf("out", CorvelState::working(), true),
          friendOf("done", CorvelState::done())};
}

TEST(AppModelStrip, ValuesFollowFoldingAndTheWaitingOnlyMode) {
  struct Case {
    bool folded;
    bool waitingOnly;
    std::vector<std::string> shown;
    std::optional<std::int64_t> hint;
  };
  const std::vector<Case> cases = {
      {false, false, {"ask", "busy", "done"}, std::nullopt},
      {false, true, {"ask", "done"}, 1},
      {true, false, {}, std::nullopt},
      {true, true, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    ModelFixture fixture(
        nlohmann::json{{"stripFolded", c.folded}, {"waitingOnlyStrip", c.waitingOnly}});
    AppModel& model = fixture.model();
    model.store().friends.set(mixed());
    EXPECT_EQ(ids(model.stripFriends()), c.shown) << c.folded << c.waitingOnly;
    EXPECT_EQ(model.stripHint(), c.hint) << c.folded << c.waitingOnly;
  }
}

TEST(AppModelStrip, NoHintWhenTheWaitingOnlyModeHidesNothing) {
  ModelFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  AppModel& model = fixture.model();
  model.store().friends.set({friendOf("ask", CorvelState::done())});
  EXPECT_EQ(model.stripHint(), std::nullopt);
  EXPECT_EQ(ids(model.stripFriends()), std::vector<std::string>{"ask"});
}

TEST(AppModelStrip, BadgeOfTwoFriendsOnlyWhenFolded) {
  const std::vector<Friend> two = {friendOf("a", CorvelState::working()),
                                   friendOf("b", CorvelState::done())};
  const auto folded = AppModel::badge(two, true);
  ASSERT_TRUE(folded.has_value());
  EXPECT_EQ(folded->total, 2);
  EXPECT_EQ(folded->characters.size(), 2U);
  EXPECT_EQ(AppModel::badge(two, false), std::nullopt);
}

}  // namespace
