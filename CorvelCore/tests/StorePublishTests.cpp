/*
 * Checks what a pass of the store publishes: the friend lists, the screened counts, the folder
 * summaries and the callbacks that follow. The fixture builds a CorvelStore on a temporary
 * directory, a settable clock and a hand-driven executor. Tests seed or edit registry entries
 * through StoreTestAccess, run a pass with tick, then read the published properties or the calls
 * they recorded. Registry edits do not show in those properties until a pass or a direct publish,
 * so the order is edit, tick, look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ManualExecutor.h"
#include "Store/CorvelStore.h"
#include "StoreEnvironment.h"
#include "StoreTestAccess.h"
#include "TempDir.h"

namespace {

// Codex entries resolve from their record alone, so the registry drives their states here.
SessionEntry codexEntry(const std::string& thread, CodexPhase phase, double firstSeen) {
  // Id and folder both follow from the thread: "ask" gives codex:ask in /w/ask, which the expected
  // lists and folder paths below rely on.
  return SessionEntry{.id = codexKey(thread),
                      .cwd = "/w/" + thread,
                      .character = CharacterAssignment{},
                      .firstSeen = Instant(firstSeen),
                      .lastSeenAlive = Instant(firstSeen),
                      .provider = SessionProvider::codex,
                      .codexPhase = phase};
}

std::string kind(const CorvelState& state) { return std::string(toString(state.kind())); }

std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> result;
  for (const auto& f : friends) result.push_back(f.id);
  return result;
}

class StorePublish : public ::testing::Test {
 protected:
  // The clock lambda reads the member now at each call, so changing now moves the store's time.
  // The scratch folder has to be set before env is moved into the store.
  StorePublish() {
    auto env = storeEnvironment(dir.path(), [this] { return now; });
    env.claudeScratchDir = dir.path() / "scratch";
    store = std::make_unique<CorvelStore>(std::move(env), executor);
  }

  // Work handed to the executor runs only when it is drained; without that, an expectation could
  // still read the previous publish.
  void tick() {
    store->tick();
    executor.drain();
  }

  // Edits the stored entry without publishing, so the new phase shows at the next pass. Entering
  // done stamps doneSince; the other phases leave it as it is.
  void setPhase(const std::string& thread, CodexPhase phase) {
    StoreTestAccess::registry(*store).update(codexKey(thread), [&](SessionEntry& entry) {
      entry.codexPhase = phase;
      if (phase == CodexPhase::done) entry.doneSince = now;
    });
  }

  TempDir dir;
  Instant now{1'700'000'000};
  ManualExecutor executor;
  // Declared last and so destroyed first, while the executor, clock and directory it uses still
  // exist.
  std::unique_ptr<CorvelStore> store;
};

TEST_F(StorePublish, EveryPassPublishesTheSortedListsCountsAndFolders) {
  StoreTestAccess::registry(*store).upsert(codexEntry("late", CodexPhase::working, 20));
  StoreTestAccess::registry(*store).upsert(codexEntry("early", CodexPhase::working, 10));
  StoreTestAccess::registry(*store).upsert(codexEntry("ask", CodexPhase::approval, 30));
  // hidden puts this entry among the past friends, but its folder still counts: /w/ask, /w/early,
  // /w/late, /w/past and the scratch folder make the five expected below.
  auto past = codexEntry("past", CodexPhase::ended, 5);
  past.hidden = true;
  past.hiddenAt = Instant(40);
  StoreTestAccess::registry(*store).upsert(past);
  // Ended ten seconds ago, so it is published as asleep since now - 10. Its cwd scratch/abc lies
  // under claudeScratchDir and is summed up as the scratch folder itself.
  SessionEntry scratch{.id = "claude-scratch",
                       .cwd = (dir.path() / "scratch/abc").string(),
                       .character = CharacterAssignment{CharacterID::mochi, 0},
                       .endedAt = now - 10};
  StoreTestAccess::registry(*store).upsert(scratch);
  // Screening /w/early takes codex:early out of friends and raises screenedCount to 1, yet the
  // folder stays in the summary, marked hidden.
  store->visibility.set(SessionVisibility{true, true, true, {"/w/early"}});

  tick();
  EXPECT_EQ(ids(store->friends.value()),
            (std::vector<std::string>{"codex:ask", "codex:late", "claude-scratch"}));
  EXPECT_EQ(store->friends.value().back().state, CorvelState::asleep());
  EXPECT_EQ(store->friends.value().back().stateSince, now - 10);
  EXPECT_EQ(ids(store->pastFriends.value()), (std::vector<std::string>{"codex:past"}));
  EXPECT_EQ(store->screenedCount.value(), 1);
  EXPECT_EQ(store->screenedPastCount.value(), 0);
  const auto& folders = store->folders.value();
  ASSERT_EQ(folders.size(), 5u);
  EXPECT_EQ(folders.front(), (FolderSummary{.path = "/w/ask", .sessions = 1}));
  EXPECT_EQ(folders[1], (FolderSummary{.path = "/w/early", .sessions = 1, .hidden = true}));
  EXPECT_EQ(
      folders.back(),
      (FolderSummary{.path = (dir.path() / "scratch").string(), .isScratch = true, .sessions = 1}));
}

TEST_F(StorePublish, CallbacksFireAfterTheFirstPublishOnceEveryPropertyIsSet) {
  StoreTestAccess::registry(*store).upsert(codexEntry("a", CodexPhase::approval, 10));
  StoreTestAccess::registry(*store).upsert(codexEntry("b", CodexPhase::working, 20));
  std::vector<std::string> calls;
  store->onTransition = [&](const Friend& f, const CorvelState& state) {
    calls.push_back("transition " + f.id + " " + kind(state));
    // The lists are already the new ones.
    EXPECT_EQ(store->friends.value().front().id, f.id);
  };
  store->onStateChange = [&](const Friend& f, const std::optional<CorvelState>& previous,
                             const CorvelState& state) {
    // previous holds a value here because the first tick has already published both friends.
    calls.push_back("change " + f.id + " " + kind(*previous) + " " + kind(state));
    EXPECT_EQ(store->screenedCount.value(), 0);
  };

  tick();
  EXPECT_TRUE(calls.empty()) << "the first publish reports nothing, even attention";

  setPhase("a", CodexPhase::done);
  setPhase("b", CodexPhase::approval);
  tick();
  // The transition comes before both changes. Among the changes a precedes b, although b heads the
  // friends list by then. Going from approval to done is a change but no transition.
  EXPECT_EQ(calls, (std::vector<std::string>{"transition codex:b needsAttention",
                                             "change codex:a needsAttention done",
                                             "change codex:b working needsAttention"}));

  calls.clear();
  tick();
  EXPECT_TRUE(calls.empty());
}

TEST_F(StorePublish, APublishBeforeTheFirstPassIsNoBaseline) {
  int calls = 0;
  store->onTransition = [&](const Friend&, const CorvelState&) { ++calls; };
  // The launch's pin migration publishes the registry as loaded, before any pass.
  ASSERT_TRUE(store->migratePins(false));
  // Added after the migration's publish, so the first pass sees a as new. If that earlier publish
  // were the baseline, this approval would be reported and calls would be 1.
  StoreTestAccess::registry(*store).upsert(codexEntry("a", CodexPhase::approval, 10));
  tick();
  EXPECT_EQ(calls, 0) << "the first pass's attention was already there";
  setPhase("a", CodexPhase::working);
  tick();
  setPhase("a", CodexPhase::approval);
  tick();
  // Of the two later moves only the return to approval counts; approval to working fires no
  // transition.
  EXPECT_EQ(calls, 1);
}

TEST_F(StorePublish, ACallbackMayReachBackIntoTheStore) {
  StoreTestAccess::registry(*store).upsert(codexEntry("a", CodexPhase::working, 10));
  StoreTestAccess::registry(*store).upsert(codexEntry("b", CodexPhase::working, 20));
  tick();
  int transitions = 0;
  store->onTransition = [&](const Friend&, const CorvelState&) {
    ++transitions;
    store->onTransition = nullptr;  // the second transition finds no callback
    // Publishes again from inside a publish that is still running its callbacks. The lists have to
    // come through that intact, hence the size check at the end.
    store->publish(StoreTestAccess::registry(*store).entries(), now);
  };
  // Both turn to approval in one pass, so two transitions are due; the count stops at 1 because
  // the first call cleared the callback.
  setPhase("a", CodexPhase::approval);
  setPhase("b", CodexPhase::approval);
  tick();
  EXPECT_EQ(transitions, 1);
  EXPECT_EQ(store->friends.value().size(), 2u);
}

TEST_F(StorePublish, LetGoFriendsFireNothing) {
  auto past = codexEntry("p", CodexPhase::working, 10);
  past.hidden = true;
  StoreTestAccess::registry(*store).upsert(past);
  int calls = 0;
  store->onTransition = [&](const Friend&, const CorvelState&) { ++calls; };
  store->onStateChange = [&](const Friend&, const std::optional<CorvelState>&, const CorvelState&) {
    ++calls;
  };
  tick();
  setPhase("p", CodexPhase::approval);
  tick();
  EXPECT_EQ(calls, 0);
  // The state has moved on all the same, so the silence comes from the entry being hidden and not
  // from a missed update.
  EXPECT_EQ(store->pastFriends.value().front().state.kind(), CorvelState::Kind::needsAttention);
}

TEST_F(StorePublish, ObserversHearOnlyRealChanges) {
  StoreTestAccess::registry(*store).upsert(codexEntry("a", CodexPhase::working, 10));
  int friendChanges = 0;
  int folderChanges = 0;
  int screenedChanges = 0;
  store->friends.observe([&](const std::vector<Friend>&) { ++friendChanges; });
  store->folders.observe([&](const std::vector<FolderSummary>&) { ++folderChanges; });
  store->screenedCount.observe([&](std::int64_t) { ++screenedChanges; });
  tick();
  tick();
  // Two passes give one change: the first fills the empty lists, the second publishes equal
  // values. screenedCount stays at 0 throughout, so its observer hears nothing.
  EXPECT_EQ(friendChanges, 1);
  EXPECT_EQ(folderChanges, 1);
  EXPECT_EQ(screenedChanges, 0);

  // /w is the parent of a's folder /w/a, and screening it covers the folders below. friends
  // becomes empty, its second change, and screenedCount goes from 0 to 1, its first.
  store->visibility.set(SessionVisibility{true, true, true, {"/w"}});
  store->publish(StoreTestAccess::registry(*store).entries(), now);
  EXPECT_EQ(friendChanges, 2);
  EXPECT_EQ(screenedChanges, 1);
  EXPECT_TRUE(store->friends.value().empty());
  EXPECT_EQ(store->screenedCount.value(), 1);
}

}  // namespace
