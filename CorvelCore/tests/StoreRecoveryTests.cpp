/*
 * Checks how sessions ended by a reboot are offered for recovery and woken again. Tests add such
 * records to the base fixture's store, then ask for candidates or call restore, which wakes the
 * sessions in turn with a five-second pause between them and reports one outcome table at the end.
 * The pauses pass only when a test advances the executor, so each can be stepped into and looked
 * at.
 */
#include "StoreActionTest.h"

namespace {

using Fields = std::vector<std::string>;

class StoreRecovery : public StoreActionTest {
 protected:
  // endedAt is launch + 10, which is now - 990: late enough to be a candidate for launch, too
  // early to be one for now.
  SessionEntry rebooted(const std::string& id, SessionOrigin origin, double seen) const {
    return SessionEntry{.id = id,
                        .name = id,
                        .cwd = work().string(),
                        .origin = origin,
                        .character = CharacterAssignment{},
                        .firstSeen = Instant(seen),
                        .lastSeenAlive = Instant(seen),
                        .endedAt = launch + 10,
                        .endReason = EndReason::reboot};
  }

  void refresh() {
    store->tick();
    executor.drain();
  }

  // Runs what is due without moving time. The result is a table if no pause was needed, and empty
  // if one is still pending.
  std::optional<RecoveryPlanner::Outcomes> restore(const std::vector<std::string>& ids) {
    std::optional<RecoveryPlanner::Outcomes> outcomes;
    store->restore(ids, cancel, [&](RecoveryPlanner::Outcomes table) { outcomes = table; });
    executor.drain();
    return outcomes;
  }

  // Built from the base fixture's now, which is initialised before the members of this class.
  const Instant launch = now - 1000;
  Executor::Cancellation cancel;
};

TEST_F(StoreRecovery, CandidatesAreTheShownFriendsNewestFirst) {
  add(rebooted("older", SessionOrigin::terminal, 100));
  add(rebooted("newer", SessionOrigin::desktop, 200));
  add(rebooted("ide", SessionOrigin::ide, 300));
  auto screened = rebooted("codex:t", SessionOrigin::terminal, 400);
  screened.provider = SessionProvider::codex;
  add(screened);
  // The second flag screens out Codex, so codex:t is missing although it was seen last, at 400.
  // The ide session, seen at 300, is no candidate either, although it ended in the same way.
  store->visibility.set(SessionVisibility{true, false, true, {}});
  refresh();
  std::vector<std::string> ids;
  for (const auto& f : store->recoveryCandidates(launch)) ids.push_back(f.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"newer", "older"}))
      << "a Codex candidate screened out by the visibility has no friend";
  // With now as the cut-off nothing qualifies, since the entries all ended at now - 990.
  EXPECT_TRUE(store->recoveryCandidates(now).empty());
}

TEST_F(StoreRecovery, RestoringWakesEachSessionOnceFiveSecondsApartWithoutRetries) {
  add(rebooted("a", SessionOrigin::terminal, 100));
  add(rebooted("b", SessionOrigin::terminal, 200));
  std::vector<std::pair<std::string, double>> terminals;
  store->onRunInTerminal = [&](const std::string& command, const std::string&,
                               std::function<void(std::optional<std::string>)> reply) {
    terminals.emplace_back(command, executor.now());
    // An empty reply carries no error and leads to the ok outcome.
    reply(std::nullopt);
  };
  std::optional<RecoveryPlanner::Outcomes> outcomes;
  // a is named twice but woken once. Its terminal opens at 0 and b's at 5, and the table arrives
  // at 5 too, as no pause follows the last session.
  store->restore({"a", "b", "a"}, cancel,
                 [&](RecoveryPlanner::Outcomes table) { outcomes = table; });
  executor.drain();
  EXPECT_EQ(terminals.size(), 1u);
  executor.advance(5);
  ASSERT_TRUE(outcomes);
  EXPECT_EQ(*outcomes,
            (RecoveryPlanner::Outcomes{{"a", ActionOutcome::ok()}, {"b", ActionOutcome::ok()}}));
  EXPECT_EQ(terminals, (std::vector<std::pair<std::string, double>>{{"claude --resume 'a'", 0},
                                                                    {"claude --resume 'b'", 5}}));
  EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(StoreRecovery, TheDesktopAppOpensOnceBeforeTheFirstWakeAndNeverForward) {
  add(rebooted("d1", SessionOrigin::desktop, 100));
  int opens = 0;
  store->onOpenDesktopApp = [&](std::function<void(DesktopAppOpen)> reply) {
    ++opens;
    EXPECT_TRUE(runner->calls().empty()) << "before any wake";
    // A failed open does not stop the recovery: d1 is still woken, and its call carries no
    // time-out.
    reply(DesktopAppOpen::failed());
  };
  // "unknown" has no record, yet the pause follows it all the same, so d1 is woken only at 5.
  const auto outcomes = restore({"unknown", "d1"});
  ASSERT_FALSE(outcomes) << "the pause after the first";
  executor.advance(5);
  EXPECT_EQ(opens, 1);
  ASSERT_EQ(runner->calls().size(), 1u);
  EXPECT_EQ(runner->calls().front().timeout, std::nullopt) << "no desktop time-out";
  EXPECT_EQ(lastLogLine()[3], "cli --desktop --resume d1 cwd=yes");
}

TEST_F(StoreRecovery, WithoutADesktopSessionTheAppIsNotOpened) {
  add(rebooted("a", SessionOrigin::terminal, 100));
  int opens = 0;
  store->onOpenDesktopApp = [&](std::function<void(DesktopAppOpen)> reply) {
    ++opens;
    reply(DesktopAppOpen::opened(false));
  };
  // A single session needs no pause, so the table is there without advancing time.
  const auto outcomes = restore({"a"});
  ASSERT_TRUE(outcomes);
  EXPECT_EQ(outcomes->size(), 1u);
  EXPECT_EQ(opens, 0);
}

TEST_F(StoreRecovery, CancellingDuringThePauseKeepsTheFirstOutcome) {
  add(rebooted("a", SessionOrigin::terminal, 100));
  add(rebooted("b", SessionOrigin::terminal, 200));
  std::optional<RecoveryPlanner::Outcomes> outcomes;
  store->restore({"a", "b"}, cancel, [&](RecoveryPlanner::Outcomes table) { outcomes = table; });
  // At 2 seconds a is done and b is due at 5. Advancing to 7 after the cancel goes past b's time,
  // which shows that b was dropped, while the table still arrives with a alone.
  executor.advance(2);
  cancel.cancel();
  executor.advance(5);
  ASSERT_TRUE(outcomes);
  EXPECT_EQ(*outcomes, (RecoveryPlanner::Outcomes{{"a", ActionOutcome::ok()}}));
  EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
