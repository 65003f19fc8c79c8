#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ActionOutcomePrinter.h"
#include "ManualExecutor.h"
#include "Store/RecoveryPlanner.h"

namespace {

using Outcomes = RecoveryPlanner::Outcomes;

const Instant launch{1'700'000'000};

SessionEntry rebooted(const std::string& id, double seen = 100) {
  return SessionEntry{.id = id,
                      .origin = SessionOrigin::terminal,
                      .lastSeenAlive = Instant(seen),
                      .endedAt = launch + 60,
                      .endReason = EndReason::reboot};
}

std::vector<std::string> ids(const std::vector<SessionEntry>& entries) {
  std::vector<std::string> result;
  for (const auto& entry : entries) result.push_back(entry.id);
  return result;
}

TEST(RecoveryCandidates, WhichSessionsQualify) {
  struct Case {
    const char* what;
    std::function<void(SessionEntry&)> change;
    bool candidate;
  };
  const std::vector<Case> cases{
      {"a Claude terminal session a reboot ended after the launch", [](SessionEntry&) {}, true},
      {"ended before the launch", [](SessionEntry& e) { e.endedAt = launch - 1; }, false},
      {"ended exactly at the launch", [](SessionEntry& e) { e.endedAt = launch; }, false},
      {"not ended", [](SessionEntry& e) { e.endedAt.reset(); }, false},
      {"ended by the user", [](SessionEntry& e) { e.endReason = EndReason::userEnded; }, false},
      {"vanished", [](SessionEntry& e) { e.endReason = EndReason::vanished; }, false},
      {"an IDE session", [](SessionEntry& e) { e.origin = SessionOrigin::ide; }, false},
      {"a desktop session", [](SessionEntry& e) { e.origin = SessionOrigin::desktop; }, true},
      {"a background session", [](SessionEntry& e) { e.origin = SessionOrigin::background; }, true},
      {"let go", [](SessionEntry& e) { e.hidden = true; }, false},
      {"continued by another", [](SessionEntry& e) { e.movedTo = "next"; }, false},
      {"Codex in a terminal with a confirmed process",
       [](SessionEntry& e) { e.provider = SessionProvider::codex; }, true},
      {"Codex in a terminal without a confirmed process",
       [](SessionEntry& e) {
         e.provider = SessionProvider::codex;
         e.codexConfirmed = false;
       },
       false},
      {"Codex in its app",
       [](SessionEntry& e) {
         e.provider = SessionProvider::codex;
         e.origin = SessionOrigin::codexApp;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SessionEntry entry = rebooted("s");
    c.change(entry);
    EXPECT_EQ(RecoveryPlanner::candidates({entry}, launch).size(), c.candidate ? 1u : 0u);
  }
}

TEST(RecoveryCandidates, WithoutALaunchTimeEveryRebootEndedSessionQualifies) {
  SessionEntry old = rebooted("old");
  old.endedAt = Instant(5);
  EXPECT_EQ(ids(RecoveryPlanner::candidates({old}, std::nullopt)), std::vector<std::string>{"old"});
  EXPECT_TRUE(RecoveryPlanner::candidates({old}, launch).empty());
}

TEST(RecoveryCandidates, TheLatestSeenAliveComeFirstAndTiesKeepTheirOrder) {
  const auto candidates = RecoveryPlanner::candidates(
      {rebooted("a", 10), rebooted("b", 30), rebooted("c", 10), rebooted("d", 20)}, launch);
  EXPECT_EQ(ids(candidates), (std::vector<std::string>{"b", "d", "a", "c"}));
}

class WakeSequentially : public ::testing::Test {
 protected:
  // Each wake is answered by the test, so that the time between wakes can be seen.
  RecoveryPlanner::WakeOne wake = [this](const std::string& id,
                                         std::function<void(ActionOutcome)> done) {
    woken.push_back({id, executor.now()});
    pending = std::move(done);
  };

  void start(const std::vector<std::string>& ids) {
    RecoveryPlanner::wakeSequentially(ids, 5, wake, executor, cancel,
                                      [this](Outcomes outcomes) { result = std::move(outcomes); });
  }

  // Ends the wake that is running with `outcome`.
  void answer(ActionOutcome outcome) {
    ASSERT_TRUE(pending);
    std::exchange(pending, {})(std::move(outcome));
  }

  ManualExecutor executor;
  Executor::Cancellation cancel;
  std::vector<std::pair<std::string, double>> woken;
  std::function<void(ActionOutcome)> pending;
  std::optional<Outcomes> result;
};

TEST_F(WakeSequentially, RepeatedIdsWakeOnceWithOnePauseFromTheEndOfOneWakeToTheNext) {
  start({"A", "B", "A"});
  executor.advance(3);
  answer(ActionOutcome::ok());
  executor.advance(4.9);
  EXPECT_EQ(woken.size(), 1u) << "still in the pause";
  executor.advance(0.1);
  EXPECT_EQ(woken, (std::vector<std::pair<std::string, double>>{{"A", 0}, {"B", 8}}));
  answer(ActionOutcome::failed("no"));
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, (Outcomes{{"A", ActionOutcome::ok()}, {"B", ActionOutcome::failed("no")}}));
  EXPECT_EQ(executor.pendingTimers(), 0u) << "no pause after the last";
}

TEST_F(WakeSequentially, OneIdReturnsWithoutAPause) {
  start({"A"});
  answer(ActionOutcome::ignoredBusy());
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, (Outcomes{{"A", ActionOutcome::ignoredBusy()}}));
  EXPECT_EQ(executor.pendingTimers(), 0u);
}

TEST_F(WakeSequentially, NoIdsOrACancelBeforeTheFirstWakeGiveAnEmptyTable) {
  start({});
  EXPECT_EQ(result, Outcomes{});
  result.reset();
  cancel.cancel();
  start({"A", "B"});
  EXPECT_EQ(result, Outcomes{});
  EXPECT_TRUE(woken.empty());
}

TEST_F(WakeSequentially, ACancelDuringThePauseReturnsWhatWasGathered) {
  start({"A", "B"});
  answer(ActionOutcome::ok("1a2b3c4d"));
  executor.advance(2);
  cancel.cancel();
  executor.advance(10);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, (Outcomes{{"A", ActionOutcome::ok("1a2b3c4d")}}));
  EXPECT_EQ(woken.size(), 1u);
}

TEST_F(WakeSequentially, ACancelDuringAWakeEndsTheSequenceWhenThatWakeEnds) {
  start({"A", "B"});
  cancel.cancel();
  answer(ActionOutcome::ok());
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, (Outcomes{{"A", ActionOutcome::ok()}}));
  EXPECT_EQ(executor.pendingTimers(), 0u);
}

}  // namespace
