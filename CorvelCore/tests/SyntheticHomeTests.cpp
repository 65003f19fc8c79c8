// The benchmarks' synthetic home as the store reads it: the sessions that wait for a permission,
// and the sessions that come and go during a long run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "Session/SessionProvider.h"
#include "ManualExecutor.h"
#include "Codex/CodexRolloutTail.h"
#include "Store/CorvelStore.h"
#include "StoreTestAccess.h"
#include "SyntheticHome.h"
#include "TempDir.h"

namespace {

using namespace SyntheticHomes;

class SyntheticHomeTest : public ::testing::Test {
 protected:
  // Four Claude sessions of which two wait for a permission, and two Codex threads. The tests
  // depend on these numbers for their indexes and totals.
  static Shape small() {
    return {.claudeSessions = 4,
            .jobs = 0,
            .transcriptBytes = 2'000,
            .codexThreads = 2,
            .backlog = 2 + 2 * 4,
            .statuses = {"idle"},
            .waitingForPermission = 2};
  }

  // Moves the clock by 6 s in all, with a tick and a full drain every 2 s, so that work spread
  // over several ticks can finish.
  void passes() {
    for (int i = 0; i < 3; ++i) {
      now_ = now_ + 2;
      store_.tick();
      executor_.drain();
    }
  }

  // A session that is not on the strip reads as unknown, so checks for done or asleep also prove
  // that the friend is there.
  CorvelState::Kind stateOf(const std::string& id) const {
    const Friend* found = findFriend(store_.friends.value(), id);
    return found ? found->state.kind() : CorvelState::Kind::unknown;
  }

  // The order of the members matters: the home is built from the folder and the time, and the
  // store from the home and the executor.
  Instant now_ = wallClock();
  ManualExecutor executor_;
  TempDir dir_;
  SyntheticHome home_{dir_.path(), Layout::compact(), small(), now_ - 3600};
  CorvelStore store_{home_.environment([this] { return now_; }), executor_};
};

TEST_F(SyntheticHomeTest, TheLastClaudeSessionsWaitForAPermission) {
  passes();
  const auto& ids = home_.claudeIds();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Friend* f = findFriend(store_.friends.value(), ids[i]);
    ASSERT_NE(f, nullptr) << i;
    // With four sessions of which the last two wait, indexes 2 and 3 are urgent while 0 and 1 are
    // not.
    EXPECT_EQ(f->state.isUrgent(), i >= 2) << i;
    if (i >= 2) {
      EXPECT_EQ(f->state.kind(), CorvelState::Kind::needsAttention);
    }
  }
  // Counts over the whole strip, so an urgent Codex friend would be noticed too.
  EXPECT_EQ(std::ranges::count_if(store_.friends.value(),
                                  [](const Friend& f) { return f.state.isUrgent(); }),
            2);
}

TEST_F(SyntheticHomeTest, StartedSessionsAppearAndTheOldestEnd) {
  home_.appendCodexStops(now_ - 3600);
  passes();
  const std::size_t before = store_.friends.value().size();
  home_.startSessions(now_);
  home_.startSessions(now_);
  passes();
  // Each of the two calls starts one Claude session and one Codex thread, which makes four new
  // friends.
  EXPECT_EQ(store_.friends.value().size(), before + 4);
  // New ids go to the end of the lists: index 4 follows the four original Claude sessions, and
  // index 2 the two original threads. Codex friends are found under a key made from the thread id.
  const std::string firstClaude = home_.claudeIds()[4];
  const std::string firstCodex = codexKey(home_.codexIds()[2]);
  EXPECT_EQ(stateOf(firstClaude), CorvelState::Kind::done);
  EXPECT_EQ(stateOf(firstCodex), CorvelState::Kind::done);

  home_.endOldestSessions(now_);
  passes();
  // Two rounds were started and the older one has ended. Its sessions stay on the strip, asleep,
  // while the later round is untouched.
  EXPECT_EQ(home_.startedCount(), 1u);
  EXPECT_EQ(stateOf(firstClaude), CorvelState::Kind::asleep);
  EXPECT_EQ(stateOf(firstCodex), CorvelState::Kind::asleep);
  EXPECT_EQ(stateOf(home_.claudeIds()[5]), CorvelState::Kind::done);
  EXPECT_EQ(stateOf(codexKey(home_.codexIds()[3])), CorvelState::Kind::done);
}

TEST_F(SyntheticHomeTest, EndedSessionsRemovedFromDiskLeaveWithWhatIsKeptForThem) {
  home_.appendCodexStops(now_ - 3600);
  std::set<std::string> left;
  // Collects the ids over all calls, since sessions may leave in different passes.
  store_.onSessionsLeft = [&](const std::set<std::string>& ids) {
    left.insert(ids.begin(), ids.end());
  };
  passes();
  const std::size_t before = store_.friends.value().size();
  home_.startSessions(now_);
  passes();
  const std::string claude = home_.claudeIds().back();
  const std::string thread = home_.codexIds().back();
  const std::string staying = home_.codexIds().front();
  // What approval checks keep of the new thread's rollout and of one that stays.
  auto& reviewers = StoreTestAccess::reviewers(store_);
  // Both checks have to succeed first; otherwise the later test that one path is forgotten would
  // pass without anything having been kept.
  const std::string codexDir = home_.in("codex").string();
  for (const std::string& id : {thread, staying})
    ASSERT_TRUE(
        CodexRolloutTail::approvalCheck(id, home_.rolloutPath(id).string(), codexDir, reviewers));

  home_.endOldestSessions(now_);
  passes();
  EXPECT_EQ(store_.friends.value().size(), before + 2);  // ended, still on the strip
  home_.removeEndedBefore(now_);
  EXPECT_FALSE(fs::exists(home_.rolloutPath(thread)));
  // The look for deleted sessions every 30 s, and the minute's grace.
  for (int round = 0; round < 30 && store_.friends.value().size() > before; ++round) passes();
  // The loop stops after 30 rounds of 6 s, 180 s on the store's clock, so a session that stays
  // makes this check fail instead of running forever.
  EXPECT_EQ(store_.friends.value().size(), before);
  EXPECT_FALSE(findFriend(store_.friends.value(), claude));
  EXPECT_EQ(left, (std::set<std::string>{claude, codexKey(thread)}));
  // The file is gone and canonical throws for a missing path, so the folder is resolved and the
  // file name is added by hand.
  EXPECT_FALSE(reviewers.seen(fs::canonical(home_.rolloutPath(thread).parent_path()).string() +
                              "/rollout-" + thread + ".jsonl"));
  // The thread that stays keeps its entry, which shows that clearing is limited to the sessions
  // that left.
  EXPECT_TRUE(reviewers.seen(fs::canonical(home_.rolloutPath(staying)).string()));
}

}  // namespace
