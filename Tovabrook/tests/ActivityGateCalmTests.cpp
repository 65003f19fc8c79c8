#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Activity/ActivityGate.h"
#include "ManualExecutor.h"
#include "SignalCount.h"

namespace {

using IDs = std::set<std::string>;

Friend friendIn(const std::string& id, CorvelState state) {
  Friend f;
  f.id = id;
  f.state = std::move(state);
  return f;
}

// The wall clock is the executor's monotonic time plus an offset the test may move, as when the
// system clock is set.
class ActivityGateCalm : public ::testing::Test {
 protected:
  Instant now() const { return Instant(wallOffset + executor.now()); }

  ManualExecutor executor;
  double wallOffset = 1'767'225'600;
  ActivityGate gate{executor, [this] { return now(); }};
};

TEST_F(ActivityGateCalm, AWorkingFriendCalmsAtTheRecheckAfterItsMinuteAndTroubleNever) {
  const SignalCount changes(&gate, &ActivityGate::calmIDsChanged);
  gate.noteFriends(
      {friendIn("a", CorvelState::working()), friendIn("b", CorvelState::trouble("x"))}, now());
  EXPECT_EQ(executor.pendingTimers(), 1u);
  executor.advance(60.05);
  EXPECT_TRUE(gate.calmIDs().empty());
  executor.advance(0.1);
  EXPECT_EQ(gate.calmIDs(), IDs{"a"});
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(executor.pendingTimers(), 0u);
  executor.advance(600);
  EXPECT_EQ(gate.calmIDs(), IDs{"a"});
}

TEST_F(ActivityGateCalm, TheSameFriendsReportedAgainReevaluateNothing) {
  const std::vector<Friend> friends = {friendIn("a", CorvelState::working())};
  gate.noteFriends(friends, now());
  // Were this report evaluated, "a" would be calm at once: its minute is long past by now.
  gate.noteFriends(friends, now() + 120);
  EXPECT_TRUE(gate.calmIDs().empty());
  // A newcomer is a change, and with it "a" counts as calm.
  gate.noteFriends({friendIn("a", CorvelState::working()), friendIn("b", CorvelState::done())},
                   now() + 120);
  EXPECT_EQ(gate.calmIDs(), IDs{"a"});
}

TEST_F(ActivityGateCalm, AStateChangeTakesAFriendOutAndStartsItsMinuteAgain) {
  gate.noteFriends({friendIn("a", CorvelState::working())}, now());
  executor.advance(61);
  ASSERT_EQ(gate.calmIDs(), IDs{"a"});

  gate.noteFriends({friendIn("a", CorvelState::asleep())}, now());
  EXPECT_TRUE(gate.calmIDs().empty());
  executor.advance(60.05);
  EXPECT_TRUE(gate.calmIDs().empty());
  executor.advance(0.1);
  EXPECT_EQ(gate.calmIDs(), IDs{"a"});

  // Urgency is a change too, and an urgent friend never calms.
  gate.noteFriends({friendIn("a", CorvelState::needsAttention(AttentionKind::approval, "?"))},
                   now());
  EXPECT_TRUE(gate.calmIDs().empty());
  EXPECT_EQ(executor.pendingTimers(), 0u);
}

TEST_F(ActivityGateCalm, ANextCalmTimeAlreadyReachedRechecksAfterATenth) {
  gate.noteFriends({friendIn("a", CorvelState::working())}, now());
  // The wall clock jumps a minute ahead while the monotonic clock stands still.
  wallOffset += 60;
  gate.noteFriends({friendIn("a", CorvelState::working()), friendIn("b", CorvelState::done())},
                   now());
  EXPECT_TRUE(gate.calmIDs().empty());
  executor.advance(0.05);
  EXPECT_TRUE(gate.calmIDs().empty());
  executor.advance(0.06);
  EXPECT_EQ(gate.calmIDs(), IDs{"a"});
}

TEST_F(ActivityGateCalm, AnEmptyReportEmptiesTheCalmAndLeavesNoRecheck) {
  gate.noteFriends({friendIn("a", CorvelState::working())}, now());
  executor.advance(61);
  gate.noteFriends({friendIn("a", CorvelState::working()), friendIn("b", CorvelState::done())},
                   now());
  ASSERT_EQ(executor.pendingTimers(), 1u);

  const SignalCount changes(&gate, &ActivityGate::calmIDsChanged);
  gate.noteFriends({}, now());
  EXPECT_TRUE(gate.calmIDs().empty());
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(executor.pendingTimers(), 0u);
}

TEST(ActivityGateLifetime, AGateThatIsGoneIsNeverRechecked) {
  ManualExecutor executor;
  auto gate = std::make_unique<ActivityGate>(executor, [] { return Instant(0); });
  gate->noteFriends({friendIn("a", CorvelState::working())}, Instant(0));
  ASSERT_EQ(executor.pendingTimers(), 1u);
  gate.reset();
  EXPECT_EQ(executor.pendingTimers(), 0u);
  executor.advance(120);
}

}  // namespace
