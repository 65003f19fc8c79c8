/*
 * Follows what an action leaves in the store through later refresh passes. A test performs a
 * create or a wake with a canned runner reply, moves the clock, writes the job or live record a
 * pass should find, and then runs the pass; the files have to be there before it.
 */
#include "ClaudeFolders.h"
#include "StoreActionTest.h"

namespace {

CommandOutput backgrounded(const std::string& shortId) {
  return {0, "backgrounded · " + shortId + "\n"};
}

// What the refresh passes do with what an action left behind: the name held for a new
// background session and the sessions being woken.
class StorePassAfterAction : public StoreActionTest {
 protected:
  // The tick queues the work and the drain finishes it, so the results can be checked on return.
  void pass() {
    store->tick();
    executor.drain();
  }

  std::set<std::string> waking() const { return store->waking.value(); }

  // A background session that ended, which a wake restarts under the job `newShortId` whose
  // state names `successor`.
  void wakeIntoSuccessor(const std::string& successor, const std::string& newShortId) {
    add(SessionEntry{.id = "bg-1",
                     .name = "tidy",
                     .cwd = work().string(),
                     .origin = SessionOrigin::background,
                     .jobShortId = "aaaa1111",
                     .endedAt = now - 60});
    // Written before the wake, which reads the successor from this job to mark both ids.
    writeJob(jobsDir(), newShortId, successor, "done");
    runner->respond = [newShortId](const FakeRunner::Call&) { return backgrounded(newShortId); };
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(perform(SessionAction::wake(), "bg-1"), ActionOutcome::ok(newShortId));
    ASSERT_EQ(waking(), (std::set<std::string>{"bg-1", successor}));
  }
};

TEST_F(StorePassAfterAction, TheHeldNameGoesToTheNewJobsSessionOnceItIsSeen) {
  runner->respond = [](const FakeRunner::Call&) { return backgrounded("1a2b3c4d"); };
  ASSERT_EQ(perform(SessionAction::create(work().string(), "My job", false), std::nullopt),
            ActionOutcome::ok("1a2b3c4d"));
  ASSERT_EQ(StoreTestAccess::pendingNames(*store).size(), 1u);

  writeJob(jobsDir(), "1a2b3c4d", "new-session");
  now = now + 2;
  pass();
  EXPECT_EQ(entry("new-session").name, "My job");
  EXPECT_FALSE(entry("new-session").nameDerived);
  EXPECT_TRUE(StoreTestAccess::pendingNames(*store).empty());
}

TEST_F(StorePassAfterAction, AnUnusedHeldNameIsDroppedWhenItsTimeIsUp) {
  runner->respond = [](const FakeRunner::Call&) { return backgrounded("1a2b3c4d"); };
  ASSERT_EQ(perform(SessionAction::create(work().string(), "My job", false), std::nullopt),
            ActionOutcome::ok("1a2b3c4d"));
  // The name is held for 600 s: still there at 599, gone at 600 exactly.
  now = now + 599;
  pass();
  EXPECT_EQ(StoreTestAccess::pendingNames(*store).size(), 1u);
  now = now + 1;
  pass();
  EXPECT_TRUE(StoreTestAccess::pendingNames(*store).empty());
  writeJob(jobsDir(), "1a2b3c4d", "late-session");
  pass();
  EXPECT_NE(entry("late-session").name, "My job");
}

TEST_F(StorePassAfterAction, AWokenSessionLeavesWakingWhenItsSuccessorHasALiveRecord) {
  wakeIntoSuccessor("bg-2", "bbbb2222");
  // Well before the 30 s deadline, so it is the live record that ends the waking, for bg-1 as well
  // as bg-2.
  now = now + 10;
  writeLiveRecord(sessionsDir(), 77, "bg-2");
  alive({77});
  pass();
  EXPECT_TRUE(waking().empty());
}

TEST_F(StorePassAfterAction, AWokenSessionThatIsNotBackLeavesWakingAfter30Seconds) {
  wakeIntoSuccessor("bg-2", "bbbb2222");
  // The deadline itself counts as passed: both ids stay at 29 s and leave at 30.
  now = now + 29;
  pass();
  EXPECT_EQ(waking(), (std::set<std::string>{"bg-1", "bg-2"}));
  now = now + 1;
  pass();
  EXPECT_TRUE(waking().empty());
}

}  // namespace
