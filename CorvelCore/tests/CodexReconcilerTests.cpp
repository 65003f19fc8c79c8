/*
 * Drives the reconciler one pass at a time: hook events, a snapshot of Codex's threads, rollout
 * answers and a process probe go in, and the session records and one observation per Codex record
 * come out. Records live in the fixture and carry over from one pass to the next, so most tests
 * change one input, run again and look at what moved. Times are offsets from `ten`, and many cases
 * sit on either side of a limit. Counters on the probe and the rollout callbacks show which
 * questions a pass asked.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Codex/CodexReconciler.h"
#include "FakeProcessProbe.h"

namespace {

using CodexReconciler::Records;
using CodexRolloutTail::ApprovalCheck;
using CodexRolloutTail::Task;

constexpr double ten = 1714557600;  // 2024-05-01T10:00:00Z
constexpr double hour = 3600;

// An empty process means that the hook line named none, and empty background tasks mean that no
// count was given.
HookEvent event(HookKind kind, double at, const std::string& thread = "t1",
                std::optional<CodexProcess> process = std::nullopt,
                std::optional<std::int64_t> backgroundTasks = std::nullopt) {
  return HookEvent{.time = Instant(at),
                   .kind = kind,
                   .sessionId = thread,
                   .message = std::nullopt,
                   .activeBackgroundTasks = backgroundTasks,
                   .provider = SessionProvider::codex,
                   .codexProcess = process};
}

// The rollout path only fills the field: the fixture's callbacks answer in place of a reader, so
// no such file is opened.
CodexThread thread(const std::string& id, double updatedAt, std::optional<std::string> name = {},
                   const std::string& cwd = "/work/proj",
                   CodexSurface surface = CodexSurface::terminal) {
  return CodexThread{.id = id,
                     .name = std::move(name),
                     .cwd = cwd,
                     .surface = surface,
                     .updatedAt = Instant(updatedAt),
                     .rolloutPath = "/r/" + id + ".jsonl"};
}

// A probe that counts the questions a pass asks.
class CountingProbe final : public ProcessProbing {
 public:
  // Starts with no processes and a boot time of 0, before every sighting, so a lost record ends as
  // vanished unless a test moves the boot time.
  FakeProcessProbe fake{{}, Instant(0)};
  // Mutable because the probe's methods are const.
  mutable int bootTimes = 0;
  mutable int folderLists = 0;

  bool isAlive(std::int32_t pid, const std::optional<std::string>& start) const override {
    return fake.isAlive(pid, start);
  }
  Instant bootTime() const override {
    ++bootTimes;
    return fake.bootTime();
  }
  std::optional<double> startTime(std::int32_t pid) const override { return fake.startTime(pid); }
  std::optional<std::set<std::string>> terminalCodexFolders() const override {
    ++folderLists;
    return fake.terminalCodexFolders();
  }
  bool isSharedCodexServer(std::int32_t pid) const override {
    ++serverQuestions;
    return fake.isSharedCodexServer(pid);
  }

  mutable int serverQuestions = 0;
};

// Holds the inputs and the records of a pass. The counters are not reset between passes, so a test
// that wants one pass alone sets them to 0 first.
struct Pass : ::testing::Test {
  Records records;
  CountingProbe probe;
  CodexSnapshot snapshot = CodexSnapshot::of({});
  // Both answers are given for whichever thread the pass asks about; an empty one means that the
  // rollout had nothing to say.
  std::optional<Task> task;
  std::optional<ApprovalCheck> approvalCheck;
  std::set<std::string> goals;
  int rolloutCalls = 0;
  int approvalCalls = 0;

  // The clock is an argument, so a test can step it forward or back at will.
  std::map<std::string, SessionObservation> run(const std::vector<HookEvent>& events, double now) {
    return CodexReconciler::reconcile(
        records, snapshot, events,
        [&](const CodexThread&) {
          ++rolloutCalls;
          return task;
        },
        [&](const CodexThread&) {
          ++approvalCalls;
          return approvalCheck;
        },
        goals, probe, Instant(now));
  }

  // Empty optional and empty set differ: the first means that the folders cannot be listed, the
  // second that no terminal Codex is running.
  void folders(std::optional<std::set<std::string>> running) {
    probe.fake.edit([&](FakeProcessProbe::Tables& tables) { tables.codexFolders = running; });
  }

  // Uses at, which throws for a missing record, so a lookup cannot quietly create one.
  SessionEntry& record(const std::string& thread = "t1") { return records.at(codexKey(thread)); }

  // A confirmed terminal record, as a recent thread left it.
  void confirmed(const std::string& thread, double lastSeen, std::optional<CodexPhase> phase) {
    // Replaces any record under the key. The confirmed flag is left at its default, and tests that
    // want a hook-only record set it to false afterwards.
    records[codexKey(thread)] = SessionEntry{.id = codexKey(thread),
                                             .name = "proj",
                                             .cwd = "/work/proj",
                                             .firstSeen = Instant(lastSeen),
                                             .lastSeenAlive = Instant(lastSeen),
                                             .nameDerived = true,
                                             .provider = SessionProvider::codex,
                                             .codexPhase = phase};
  }
};

TEST_F(Pass, HookEventsMoveTheRecordByTheirTable) {
  // Events are applied in time order, and those at one time keep the order given: approval then
  // tool use at `ten` ends as working, the reverse as approval. Work keeps its first start, even
  // through a later approval request, until the turn finishes and clears it. A stop with 3
  // background tasks is not a finish; one with 0 is.
  const struct {
    const char* name;
    std::vector<HookEvent> events;
    std::optional<CodexPhase> phase;
    std::optional<double> workingSince;
    std::optional<double> doneSince;
    bool completedTurn;
  } cases[] = {
      {"approval then tool use at one time",
       {event(HookKind::permissionRequest, ten), event(HookKind::postToolUse, ten)},
       CodexPhase::working,
       ten,
       {},
       false},
      {"tool use then approval at one time",
       {event(HookKind::postToolUse, ten), event(HookKind::permissionRequest, ten)},
       CodexPhase::approval,
       ten,
       {},
       false},
      {"sorted by time first",
       {event(HookKind::postToolUse, ten + 1), event(HookKind::permissionRequest, ten)},
       CodexPhase::working,
       ten + 1,
       {},
       false},
      {"a start keeps an approval",
       {event(HookKind::permissionRequest, ten), event(HookKind::sessionStart, ten + 1)},
       CodexPhase::approval,
       {},
       {},
       false},
      {"a start keeps work",
       {event(HookKind::userPromptSubmit, ten), event(HookKind::sessionStart, ten + 1)},
       CodexPhase::working,
       ten,
       {},
       false},
      {"a start after a finished turn",
       {event(HookKind::userPromptSubmit, ten), event(HookKind::stop, ten + 1),
        event(HookKind::sessionStart, ten + 2)},
       CodexPhase::started,
       {},
       ten + 1,
       true},
      {"work keeps its first time",
       {event(HookKind::userPromptSubmit, ten), event(HookKind::postToolUse, ten + 5)},
       CodexPhase::working,
       ten,
       {},
       false},
      {"a stop with background tasks",
       {event(HookKind::userPromptSubmit, ten), event(HookKind::stop, ten + 1, "t1", {}, 3)},
       CodexPhase::working,
       ten,
       {},
       false},
      {"a stop with none left",
       {event(HookKind::userPromptSubmit, ten), event(HookKind::stop, ten + 1, "t1", {}, 0)},
       CodexPhase::done,
       {},
       ten + 1,
       true},
      {"an interrupt",
       {event(HookKind::userPromptSubmit, ten), event(HookKind::interrupt, ten + 2)},
       CodexPhase::done,
       {},
       ten + 2,
       true},
      {"failures and notifications change nothing",
       {event(HookKind::permissionRequest, ten), event(HookKind::stopFailure, ten + 1),
        event(HookKind::notification, ten + 2)},
       CodexPhase::approval,
       {},
       {},
       false},
  };
  for (const auto& c : cases) {
    // Records carry over between passes, so each case has to start from none.
    records.clear();
    run(c.events, ten + 10);
    ASSERT_EQ(records.size(), 1u) << c.name;
    const SessionEntry& entry = record();
    EXPECT_EQ(entry.codexPhase, c.phase) << c.name;
    EXPECT_EQ(entry.workingSince,
              c.workingSince ? std::optional(Instant(*c.workingSince)) : std::nullopt)
        << c.name;
    EXPECT_EQ(entry.doneSince, c.doneSince ? std::optional(Instant(*c.doneSince)) : std::nullopt)
        << c.name;
    EXPECT_EQ(entry.hasCompletedTurn, c.completedTurn) << c.name;
  }
}

TEST_F(Pass, AHookEventCreatesAnUnconfirmedPlaceholder) {
  // The start time has to match the one in the hook line, or the process would count as another
  // one under the same id.
  probe.fake.edit([](FakeProcessProbe::Tables& tables) { tables.starts[4242] = ten - 100; });
  const auto observations =
      run({event(HookKind::permissionRequest, ten),
           event(HookKind::postToolUse, ten, "t1", CodexProcess{.pid = 4242, .start = ten - 100})},
          ten + 10);
  // firstSeen is the time of the pass, ten + 10, while the signal keeps the event's own time,
  // `ten`. The name and the empty folder are placeholders, marked as derived so that a thread can
  // replace them.
  const SessionEntry& entry = record();
  EXPECT_EQ(entry.name, "Codex");
  EXPECT_TRUE(entry.nameDerived);
  EXPECT_EQ(entry.cwd, "");
  EXPECT_EQ(entry.origin, SessionOrigin::terminal);
  EXPECT_EQ(entry.provider, SessionProvider::codex);
  EXPECT_FALSE(entry.codexConfirmed);
  EXPECT_EQ(entry.firstSeen, Instant(ten + 10));
  EXPECT_EQ(entry.codexSignalAt, Instant(ten));
  EXPECT_EQ(entry.codexPid, 4242);
  EXPECT_EQ(entry.codexProcStart, ten - 100);
  EXPECT_EQ(entry.lastSeenAlive, Instant(ten + 10));
  EXPECT_TRUE(observations.at(entry.id).isAlive);
}

TEST_F(Pass, AnEventWithoutAProcessKeepsTheLastOne) {
  probe.fake.edit([](FakeProcessProbe::Tables& tables) { tables.starts[4242] = ten - 100; });
  // The stop at ten + 3 names no process; it moves the signal time but must not wipe the pid from
  // the prompt before it.
  run({event(HookKind::userPromptSubmit, ten, "t1", CodexProcess{.pid = 4242, .start = ten - 100}),
       event(HookKind::stop, ten + 3)},
      ten + 10);
  EXPECT_EQ(record().codexPid, 4242);
  EXPECT_EQ(record().codexProcStart, ten - 100);
  EXPECT_EQ(record().codexSignalAt, Instant(ten + 3));
  EXPECT_EQ(record().lastSeenAlive, Instant(ten + 10));  // the process still runs
}

TEST_F(Pass, EventsThatCreateNothing) {
  // An end, a failure or a notification says nothing about a session worth opening, so none of
  // them makes a record. Events of another provider are dropped whatever their kind.
  run({event(HookKind::sessionEnd, ten), event(HookKind::stopFailure, ten),
       event(HookKind::notification, ten)},
      ten + 10);
  EXPECT_TRUE(records.empty());
  HookEvent claude = event(HookKind::userPromptSubmit, ten);
  claude.provider = SessionProvider::claude;
  run({claude}, ten + 10);
  EXPECT_TRUE(records.empty());
}

TEST_F(Pass, AnEndedRecordTakesOnlyEventsFromItsEndOn) {
  confirmed("t1", ten - 60, CodexPhase::ended);
  record().endedAt = Instant(ten);
  record().endReason = EndReason::vanished;
  record().codexSignalAt = Instant(ten - 60);
  // With no database to judge by, only the events can change the record.
  snapshot = CodexSnapshot::missing();
  const Records before = records;

  // One second before the end is too old, and the whole record stays equal, signal time included.
  // The event at exactly `ten` reopens it, so the limit takes in the end itself.
  run({event(HookKind::userPromptSubmit, ten - 1)}, ten + 10);
  EXPECT_EQ(records, before);

  run({event(HookKind::userPromptSubmit, ten)}, ten + 10);
  EXPECT_EQ(record().codexPhase, CodexPhase::working);
  EXPECT_FALSE(record().endedAt);
  EXPECT_FALSE(record().endReason);
  EXPECT_EQ(record().workingSince, Instant(ten));

  run({event(HookKind::sessionEnd, ten + 5)}, ten + 10);
  EXPECT_EQ(record().codexPhase, CodexPhase::ended);
  EXPECT_EQ(record().endedAt, Instant(ten + 5));
  EXPECT_EQ(record().endReason, EndReason::userEnded);
  EXPECT_FALSE(record().workingSince);

  // Ending again moves the end.
  run({event(HookKind::sessionEnd, ten + 7)}, ten + 10);
  EXPECT_EQ(record().endedAt, Instant(ten + 7));
}

TEST_F(Pass, ClaudeRecordsAreNeverTouched) {
  // This Claude record sits under the very key that thread t1 and its hook event would use. It
  // must come through unchanged, and the pass reports no observation for it.
  const SessionEntry claude{.id = "codex:t1", .name = "mine", .provider = SessionProvider::claude};
  const SessionEntry other{.id = "s-1", .name = "other", .provider = SessionProvider::claude};
  records = {{claude.id, claude}, {other.id, other}};
  snapshot = CodexSnapshot::of({thread("t1", ten, "named")});
  const auto observations = run({event(HookKind::userPromptSubmit, ten)}, ten + 10);
  EXPECT_EQ(records.at("codex:t1"), claude);
  EXPECT_EQ(records.at("s-1"), other);
  EXPECT_TRUE(observations.empty());
}

TEST_F(Pass, RecentThreadsCreateConfirmedRecords) {
  snapshot = CodexSnapshot::of({
      thread("old", ten - 12 * hour - 1),
      thread("named", ten - 11 * hour, "Fix the build"),
      thread("folder", ten - 11 * hour, {}, "/work/other/"),
      thread("root", ten - 11 * hour, {}, "/", CodexSurface::app),
      thread("nowhere", ten - 11 * hour, {}, "", CodexSurface::ide),
  });
  // Unknown folders keep the new terminal records open; a list without their folders would be
  // grounds to end them.
  folders(std::nullopt);
  run({}, ten);
  EXPECT_FALSE(records.contains("codex:old"));
  const SessionEntry& named = record("named");
  EXPECT_EQ(named.name, "Fix the build");
  EXPECT_FALSE(named.nameDerived);
  EXPECT_TRUE(named.codexConfirmed);
  // First seen is the time of the pass, but last seen alive is the thread's own update, eleven
  // hours earlier, so a new record does not look fresher than its thread.
  EXPECT_EQ(named.firstSeen, Instant(ten));
  EXPECT_EQ(named.lastSeenAlive, Instant(ten - 11 * hour));
  EXPECT_EQ(named.cwd, "/work/proj");
  EXPECT_FALSE(named.codexPhase);
  // Without a name the last part of the folder serves, and the trailing slash is ignored:
  // "/work/other/" gives "other". The root stays "/", and an empty folder falls back to "Codex".
  EXPECT_EQ(record("folder").name, "other");
  EXPECT_TRUE(record("folder").nameDerived);
  EXPECT_EQ(record("root").name, "/");
  EXPECT_EQ(record("root").origin, SessionOrigin::codexApp);
  EXPECT_EQ(record("nowhere").name, "Codex");
  EXPECT_EQ(record("nowhere").origin, SessionOrigin::ide);
}

TEST_F(Pass, AThreadConfirmsAndNamesAHookRecord) {
  run({event(HookKind::userPromptSubmit, ten)}, ten + 1);
  snapshot = CodexSnapshot::of({thread("t1", ten + 1, {}, "/work/app", CodexSurface::ide)});
  run({}, ten + 2);
  EXPECT_TRUE(record().codexConfirmed);
  EXPECT_EQ(record().name, "app");
  EXPECT_EQ(record().cwd, "/work/app");
  EXPECT_EQ(record().origin, SessionOrigin::ide);

  // A name the thread gave stays until the thread names it again; an empty folder is ignored.
  snapshot = CodexSnapshot::of({thread("t1", ten + 2, "Named", "")});
  run({}, ten + 3);
  snapshot = CodexSnapshot::of({thread("t1", ten + 3, {}, "/work/moved")});
  run({}, ten + 4);
  // The last thread has no name and a new folder. The folder is taken over, but "Named" is not a
  // derived name, so "moved" does not replace it.
  EXPECT_EQ(record().name, "Named");
  EXPECT_EQ(record().cwd, "/work/moved");
}

TEST_F(Pass, AnApprovalIsRecheckedAgainstTheRollout) {
  // A rollout line shows that an approval was given only if it comes well after the request: 3 s
  // later it does, 2 s later it does not. A request under automatic review waits for nobody, so it
  // counts as work without any time.
  const struct {
    const char* name;
    std::optional<ApprovalCheck> check;
    CodexPhase phase;
  } cases[] = {
      {"a line 3 s later", ApprovalCheck{false, Instant(ten + 3)}, CodexPhase::working},
      {"a line 2 s later", ApprovalCheck{false, Instant(ten + 2)}, CodexPhase::approval},
      {"automatic review", ApprovalCheck{true, std::nullopt}, CodexPhase::working},
      {"an empty check", ApprovalCheck{}, CodexPhase::approval},
      {"no check", std::nullopt, CodexPhase::approval},
  };
  for (const auto& c : cases) {
    records.clear();
    snapshot = CodexSnapshot::of({});
    run({event(HookKind::permissionRequest, ten)}, ten);
    approvalCheck = c.check;
    // Not newer than the record: only the approval check reads the rollout.
    snapshot = CodexSnapshot::of({thread("t1", ten - 5)});
    // The counts below then cover the second pass only.
    rolloutCalls = approvalCalls = 0;
    run({}, ten + 10);
    EXPECT_EQ(record().codexPhase, c.phase) << c.name;
    // Work is dated from the request at `ten`, not from the line at ten + 3 or the pass at ten +
    // 10; automatic review brings no time of its own.
    EXPECT_EQ(record().workingSince,
              c.phase == CodexPhase::working ? std::optional(Instant(ten)) : std::nullopt)
        << c.name;
    EXPECT_EQ(approvalCalls, 1) << c.name;
    EXPECT_EQ(rolloutCalls, 0) << c.name;
  }
}

TEST_F(Pass, AfterHookSignalsTheRolloutSettlesOnlyNewerThreads) {
  run({event(HookKind::userPromptSubmit, ten)}, ten);
  snapshot = CodexSnapshot::of({thread("t1", ten - 1)});
  // The flag tells whether the task is still running, and the time is when it started or, if it is
  // not running, when it finished.
  task = Task{false, Instant(ten + 5)};
  run({}, ten + 6);
  EXPECT_EQ(rolloutCalls, 0);  // the thread is not newer than the record
  EXPECT_EQ(record().codexPhase, CodexPhase::working);

  // A finished task after the last signal ends the turn.
  snapshot = CodexSnapshot::of({thread("t1", ten + 5)});
  run({}, ten + 6);
  EXPECT_EQ(record().codexPhase, CodexPhase::done);
  EXPECT_EQ(record().doneSince, Instant(ten + 5));
  EXPECT_TRUE(record().hasCompletedTurn);
  EXPECT_FALSE(record().workingSince);

  // A task started after the turn's end reopens it.
  snapshot = CodexSnapshot::of({thread("t1", ten + 8)});
  task = Task{true, Instant(ten + 7)};
  run({}, ten + 9);
  EXPECT_EQ(record().codexPhase, CodexPhase::working);
  EXPECT_EQ(record().workingSince, Instant(ten + 7));

  // A finish from before the last signal says nothing.
  run({event(HookKind::userPromptSubmit, ten + 20)}, ten + 20);
  snapshot = CodexSnapshot::of({thread("t1", ten + 30)});
  // The finish at ten + 15 belongs to a turn before the prompt at ten + 20. Taking it would mark
  // the new turn as done while it is still going.
  task = Task{false, Instant(ten + 15)};
  run({}, ten + 30);
  EXPECT_EQ(record().codexPhase, CodexPhase::working);
}

TEST_F(Pass, WithoutHooksTheRolloutAloneDecides) {
  snapshot = CodexSnapshot::of({thread("t1", ten)});
  // Without a hook signal there is nothing to compare the task's time with, so a start 100 s
  // before the thread's update is taken as it is.
  task = Task{true, Instant(ten - 100)};
  run({}, ten + 1);
  EXPECT_EQ(record().codexPhase, CodexPhase::working);
  EXPECT_EQ(record().workingSince, Instant(ten - 100));

  snapshot = CodexSnapshot::of({thread("t1", ten + 50)});
  task = Task{true, Instant(ten + 40)};
  run({}, ten + 51);
  EXPECT_EQ(record().workingSince, Instant(ten - 100));  // still the first start

  snapshot = CodexSnapshot::of({thread("t1", ten + 60)});
  task = Task{false, Instant(ten + 55)};
  run({}, ten + 61);
  EXPECT_EQ(record().codexPhase, CodexPhase::done);
  EXPECT_EQ(record().doneSince, Instant(ten + 55));
  EXPECT_FALSE(record().workingSince);

  // No task: nothing changes.
  snapshot = CodexSnapshot::of({thread("t1", ten + 70)});
  task.reset();
  run({}, ten + 71);
  EXPECT_EQ(record().codexPhase, CodexPhase::done);
  // The thread's update still counts as a sighting, though no task was found.
  EXPECT_EQ(record().lastSeenAlive, Instant(ten + 70));
}

TEST_F(Pass, AThreadUpdatedAfterItsEndRevivesAHookFreeRecord) {
  confirmed("t1", ten - 60, CodexPhase::ended);
  record().endedAt = Instant(ten);
  record().endReason = EndReason::vanished;
  // An update at the very moment of the end may be the session's last write, so it does not revive
  // the record; one second later does. A hook event, by contrast, already counts at the end
  // itself.
  snapshot = CodexSnapshot::of({thread("t1", ten)});
  run({}, ten + 1);
  EXPECT_TRUE(CodexReconciler::isEnded(record()));  // not after the end

  snapshot = CodexSnapshot::of({thread("t1", ten + 1)});
  run({}, ten + 2);
  EXPECT_FALSE(CodexReconciler::isEnded(record()));
  // No task was read, so the revived record has no phase instead of its old one.
  EXPECT_FALSE(record().codexPhase);
  EXPECT_FALSE(record().endReason);
}

TEST_F(Pass, HookOnlyRecordsGoAfterAMinuteWhileTheDatabaseReads) {
  run({event(HookKind::userPromptSubmit, ten, "a"), event(HookKind::userPromptSubmit, ten, "b")},
      ten);
  snapshot = CodexSnapshot::missing();
  // Age alone removes nothing: at 61 s, without a database, both records stay. The clock then goes
  // back to 60 s to test the limit with a database that reads.
  run({}, ten + 61);
  EXPECT_EQ(records.size(), 2u);
  snapshot = CodexSnapshot::of({});
  run({}, ten + 60);
  EXPECT_EQ(records.size(), 2u);  // not more than 60 s yet
  // The thread for "b" is older than its hook event but still confirms it, and this has to happen
  // before old hook-only records are dropped, since "b" is 61 s old as well.
  snapshot = CodexSnapshot::of({thread("b", ten - 1)});
  run({}, ten + 61);
  EXPECT_FALSE(records.contains("codex:a"));
  EXPECT_TRUE(record("b").codexConfirmed);
}

TEST_F(Pass, ACodexProcessKeepsItsRecordAliveUntilItsIdIsReused) {
  // 0.4 ms off the start time the probe reports, to show that the match allows a small difference.
  const CodexProcess process{.pid = 4242, .start = ten - 100.0004};
  probe.fake.edit([](FakeProcessProbe::Tables& tables) { tables.starts[4242] = ten - 100; });
  // Without a readable database, the process alone decides whether the record ends.
  snapshot = CodexSnapshot::unreadable();
  run({event(HookKind::userPromptSubmit, ten, "t1", process)}, ten + 10);
  EXPECT_EQ(record().lastSeenAlive, Instant(ten + 10));
  EXPECT_FALSE(CodexReconciler::isEnded(record()));

  probe.fake.edit([](FakeProcessProbe::Tables& tables) {
    tables.starts[4242] = ten - 99;  // another process under the same id
    // The boot lies before the last sighting at ten + 10, so the machine did not restart in
    // between and the reason is vanished. In the last part it moves to ten + 15, after that
    // sighting, and the reason becomes reboot.
    tables.boot = Instant(ten - 1000);
  });
  run({}, ten + 20);
  EXPECT_EQ(record().codexPhase, CodexPhase::ended);
  EXPECT_EQ(record().endedAt, Instant(ten + 20));
  EXPECT_EQ(record().endReason, EndReason::vanished);
  EXPECT_FALSE(record().workingSince);

  records.clear();
  probe.fake.edit([](FakeProcessProbe::Tables& tables) { tables.starts[4242] = ten - 100; });
  run({event(HookKind::userPromptSubmit, ten, "t1", process)}, ten + 10);
  probe.fake.edit([](FakeProcessProbe::Tables& tables) {
    tables.starts.erase(4242);
    tables.boot = Instant(ten + 15);  // booted since last seen alive
  });
  run({}, ten + 20);
  EXPECT_EQ(record().endReason, EndReason::reboot);
}

// Only confirmed terminal records with a known folder, no process and no work under way are judged
// by the folder list. Here that ends "done" and "fresh"; each of the others lacks one of the
// conditions or has its folder in the list.
TEST_F(Pass, ATerminalRecordWithoutAProcessEndsWhenNoTerminalCodexUsesItsFolder) {
  confirmed("done", ten - 60, CodexPhase::done);
  confirmed("working", ten - 60, CodexPhase::working);
  confirmed("fresh", ten - 60, std::nullopt);
  confirmed("elsewhere", ten - 60, CodexPhase::done);
  record("elsewhere").cwd = "/work/running";
  confirmed("editor", ten - 60, CodexPhase::done);
  record("editor").origin = SessionOrigin::ide;
  confirmed("hooked", ten - 60, CodexPhase::done);
  record("hooked").codexConfirmed = false;
  // Puts the hook-only record's age at 0 s, so the rule that drops such records after a minute
  // does not remove it first.
  record("hooked").firstSeen = Instant(ten);
  confirmed("nofolder", ten - 60, CodexPhase::done);
  record("nofolder").cwd = "";
  folders(std::set<std::string>{"/work/running"});
  // Later than the last sightings at ten - 60, so the records that end do so because of a reboot.
  probe.fake.edit([](FakeProcessProbe::Tables& tables) { tables.boot = Instant(ten - 30); });

  run({}, ten);
  EXPECT_EQ(record("done").endedAt, Instant(ten));
  EXPECT_EQ(record("done").endReason, EndReason::reboot);
  EXPECT_EQ(record("fresh").endReason, EndReason::reboot);
  for (const char* open : {"working", "elsewhere", "editor", "hooked", "nofolder"})
    EXPECT_FALSE(CodexReconciler::isEnded(record(open))) << open;
  // Several records need both answers, but each is fetched once for the whole pass.
  EXPECT_EQ(probe.folderLists, 1);
  EXPECT_EQ(probe.bootTimes, 1);
}

// The shared app server outlives the terminal clients whose hooks it ran.
TEST_F(Pass, ATerminalRecordOfTheSharedServerEndsWhenNoTerminalCodexUsesItsFolder) {
  constexpr std::int32_t server = 700;
  probe.fake.edit([&](FakeProcessProbe::Tables& tables) {
    tables.starts[server] = ten - 500;
    tables.sharedServers.insert(server);
  });
  for (const char* id : {"terminal", "editor"}) {
    confirmed(id, ten - 60, CodexPhase::done);
    record(id).codexPid = server;
    record(id).codexProcStart = ten - 500;
  }
  // For an editor's record the server is the session's own process, so it keeps the record alive.
  // For the terminal record with the same pid it proves nothing.
  record("editor").origin = SessionOrigin::ide;

  folders(std::set<std::string>{"/work/proj"});
  run({}, ten);
  EXPECT_FALSE(CodexReconciler::isEnded(record("terminal")));
  EXPECT_EQ(record("terminal").lastSeenAlive, Instant(ten - 60));  // the server is no sighting
  EXPECT_EQ(record("editor").lastSeenAlive, Instant(ten));
  EXPECT_EQ(probe.folderLists, 1);

  // The folder is no longer in use, but while the database cannot be read the folder rule does not
  // apply. The next pass has a readable one and ends the record at that pass's time.
  folders(std::set<std::string>{"/work/other"});
  snapshot = CodexSnapshot::unreadable();
  run({}, ten + 5);
  EXPECT_FALSE(CodexReconciler::isEnded(record("terminal")));  // nothing to judge it by

  snapshot = CodexSnapshot::of({});
  run({}, ten + 10);
  EXPECT_EQ(record("terminal").endedAt, Instant(ten + 10));
  EXPECT_EQ(record("terminal").endReason, EndReason::vanished);
  EXPECT_FALSE(CodexReconciler::isEnded(record("editor")));  // its own rule: the process runs

  // A server that stopped ends its records as any lost process does.
  confirmed("terminal", ten - 60, CodexPhase::done);
  // The record above has ended, and the first pass already took the server's pid from it. A new
  // one gets the pid back, to show a record that still names the server when it stops.
  record("terminal").codexPid = server;
  record("terminal").codexProcStart = ten - 500;
  probe.fake.edit([&](FakeProcessProbe::Tables& tables) { tables.starts.erase(server); });
  // Leaves only the process rule, so both ends come from the missing server and not from the
  // folder list.
  snapshot = CodexSnapshot::unreadable();
  run({}, ten + 20);
  EXPECT_EQ(record("terminal").endedAt, Instant(ten + 20));
  EXPECT_EQ(record("editor").endedAt, Instant(ten + 20));
}

// The server runs the hooks of every terminal session; its pid in a hook line is none's own.
TEST_F(Pass, AHookLineOfTheSharedServerLeavesATerminalRecordItsOwnProcessOrNone) {
  constexpr std::int32_t server = 700;
  constexpr std::int32_t own = 610;
  const CodexProcess fromServer{server, ten - 900};
  const CodexProcess fromClient{own, ten - 300};
  probe.fake.edit([&](FakeProcessProbe::Tables& tables) {
    tables.starts[server] = ten - 900;
    tables.starts[own] = ten - 300;
    tables.sharedServers.insert(server);
  });
  folders(std::set<std::string>{"/work/proj"});
  confirmed("t1", ten - 60, CodexPhase::done);

  std::vector<HookEvent> events{event(HookKind::userPromptSubmit, ten - 50, "t1", fromClient)};
  // These lines all come after the client's own, so taking the latest process would replace pid
  // 610 with 700. Their times run from ten - 40 to ten - 35.1, ahead of the line for t2.
  for (int line = 0; line < 50; ++line)
    events.push_back(event(HookKind::postToolUse, ten - 40 + line * 0.1, "t1", fromServer));
  events.push_back(event(HookKind::sessionStart, ten - 30, "t2", fromServer));
  run(events, ten);
  EXPECT_EQ(record("t1").codexPid, own);
  EXPECT_EQ(record("t1").codexProcStart, ten - 300);
  EXPECT_EQ(record("t1").codexPhase, CodexPhase::working);  // the lines count all the same
  // The only line for t2 came from the server, so the record exists but names no process.
  EXPECT_EQ(record("t2").codexPid, std::nullopt);
  EXPECT_EQ(record("t2").codexProcStart, std::nullopt);
  EXPECT_EQ(probe.serverQuestions, 2);  // once for each process, however many lines name it

  // The client quits; a minute on, the server sends the thread's end.
  probe.fake.edit([&](FakeProcessProbe::Tables& tables) { tables.starts.erase(own); });
  run({}, ten + 10);
  ASSERT_EQ(record("t1").endReason, EndReason::vanished);
  // The late end arrives on a record that has already ended, and it must not put the server's pid
  // in the client's place.
  run({event(HookKind::sessionEnd, ten + 70, "t1", fromServer)}, ten + 75);
  EXPECT_EQ(record("t1").codexPid, own);
  EXPECT_EQ(record("t1").codexProcStart, ten - 300);
}

// An editor runs a server of its own, which is its sessions' process: so it is recorded for a
// record of the editor and for a thread read as the editor's in the same pass.
TEST_F(Pass, AnEditorsServerIsItsSessionsOwnProcess) {
  constexpr std::int32_t server = 700;
  const CodexProcess fromServer{server, ten - 900};
  probe.fake.edit([&](FakeProcessProbe::Tables& tables) {
    tables.starts[server] = ten - 900;
    tables.sharedServers.insert(server);
  });
  confirmed("editor", ten - 60, CodexPhase::done);
  record("editor").origin = SessionOrigin::ide;
  // "fresh" has no record before this pass. Its surface has to be known from the thread before the
  // hook's process is judged; otherwise the record would pass for a terminal one and lose its pid.
  snapshot =
      CodexSnapshot::of({thread("fresh", ten - 5, std::nullopt, "/work/proj", CodexSurface::ide)});
  run({event(HookKind::userPromptSubmit, ten - 50, "editor", fromServer),
       event(HookKind::sessionStart, ten - 5, "fresh", fromServer)},
      ten);
  for (const char* id : {"editor", "fresh"}) {
    EXPECT_EQ(record(id).codexPid, server) << id;
    EXPECT_EQ(record(id).lastSeenAlive, Instant(ten)) << id;
  }
  // Whether a process is the shared server matters only for terminal records, so the probe is not
  // asked here.
  EXPECT_EQ(probe.serverQuestions, 0);
}

// A record kept from before: the registry may still name the server as a terminal session's.
TEST_F(Pass, AnOldTerminalRecordNamingTheSharedServerKeepsNoProcess) {
  constexpr std::int32_t server = 700;
  probe.fake.edit([&](FakeProcessProbe::Tables& tables) {
    tables.starts[server] = ten - 900;
    tables.sharedServers.insert(server);
  });
  for (const char* id : {"old", "editor"}) {
    confirmed(id, ten - 60, CodexPhase::done);
    record(id).codexPid = server;
    record(id).codexProcStart = ten - 900;
  }
  record("editor").origin = SessionOrigin::ide;
  folders(std::set<std::string>{"/work/proj"});
  // No event comes in, so the pid is taken off the stored record itself. The record stays open
  // because its folder is in the list.
  run({}, ten);
  EXPECT_EQ(record("old").codexPid, std::nullopt);
  EXPECT_EQ(record("old").codexProcStart, std::nullopt);
  EXPECT_FALSE(CodexReconciler::isEnded(record("old")));
  EXPECT_EQ(record("editor").codexPid, server);

  // Judged as a session without a process from then on, even once the server stops.
  probe.fake.edit([&](FakeProcessProbe::Tables& tables) { tables.starts.erase(server); });
  run({}, ten + 5);
  EXPECT_FALSE(CodexReconciler::isEnded(record("old")));
  EXPECT_EQ(record("editor").endReason, EndReason::vanished);
}

TEST_F(Pass, AProbeThatCannotListFoldersKeepsRecordsOpen) {
  confirmed("t1", ten - 60, CodexPhase::done);
  // Unknown is not the same as none: an empty set here would end this record.
  folders(std::nullopt);
  run({}, ten);
  EXPECT_FALSE(CodexReconciler::isEnded(record()));
}

TEST_F(Pass, TwelveHoursWithoutSightingsEndARecordAtItsLastSighting) {
  // Exactly twelve hours at `ten`, which is still within the window; at ten + 2 it is two seconds
  // past it.
  confirmed("t1", ten - 12 * hour, CodexPhase::working);
  confirmed("signalled", ten - 13 * hour, CodexPhase::working);
  // The last sighting is the later of the two times. This signal is newer than the
  // thirteen-hour-old one beside it, so it keeps the record open at `ten` and becomes the end time
  // later.
  record("signalled").codexSignalAt = Instant(ten - 12 * hour + 1);
  run({}, ten);
  EXPECT_FALSE(CodexReconciler::isEnded(record()));
  EXPECT_FALSE(CodexReconciler::isEnded(record("signalled")));
  EXPECT_EQ(probe.folderLists, 0);  // only working records: nobody needed the folders

  run({}, ten + 2);
  // The end is dated back to the last sighting and not to the pass, since the session may have
  // stopped at any time after it.
  EXPECT_EQ(record().endedAt, Instant(ten - 12 * hour));
  EXPECT_EQ(record().endReason, EndReason::vanished);
  EXPECT_EQ(record().codexPhase, CodexPhase::ended);
  EXPECT_EQ(record("signalled").endedAt, Instant(ten - 12 * hour + 1));
}

TEST_F(Pass, AnUnreadableDatabaseLeavesRecordsWithoutAProcessAlone) {
  // Thirteen hours old, with an empty folder list below: a readable database would end this
  // record, so its survival shows that the pass held back.
  confirmed("t1", ten - 13 * hour, CodexPhase::done);
  confirmed("t2", ten - 60, std::nullopt);
  record("t2").codexConfirmed = false;
  folders(std::set<std::string>{});
  for (const auto& unread : {CodexSnapshot::missing(), CodexSnapshot::unreadable()}) {
    snapshot = unread;
    const Records before = records;
    const auto observations = run({}, ten);
    EXPECT_EQ(records, before);
    EXPECT_FALSE(observations.at("codex:t1").codex);
  }
  // With no record to judge by folder, the list is not even fetched.
  EXPECT_EQ(probe.folderLists, 0);
}

TEST_F(Pass, OneObservationPerCodexRecord) {
  records["s-1"] = SessionEntry{.id = "s-1", .provider = SessionProvider::claude};
  confirmed("t1", ten - 60, CodexPhase::working);
  confirmed("t2", ten - 60, CodexPhase::ended);
  record("t2").endedAt = Instant(ten - 30);
  // Goals go by thread id, without the "codex:" prefix of the record keys. "t3" has no record, so
  // it produces no observation.
  goals = {"t1", "t3"};
  const auto t1 = thread("t1", ten - 100);
  snapshot = CodexSnapshot::of({t1});
  const auto observations = run({}, ten);
  ASSERT_EQ(observations.size(), 2u);
  // The thread is attached although its update is older than the last sighting. The ended record
  // gets neither thread nor goal, and the Claude record has no observation.
  EXPECT_EQ(observations.at("codex:t1"),
            (SessionObservation{
                .entryId = "codex:t1", .isAlive = true, .codex = t1, .codexGoalActive = true}));
  EXPECT_EQ(observations.at("codex:t2"),
            (SessionObservation{.entryId = "codex:t2", .isAlive = false}));
}

TEST(CodexReconciler, SharesProcess) {
  const auto entry = [](const std::string& id, std::optional<std::int32_t> pid,
                        std::optional<double> start,
                        SessionProvider provider = SessionProvider::codex) {
    return SessionEntry{.id = id, .provider = provider, .codexPid = pid, .codexProcStart = start};
  };
  const SessionEntry one = entry("codex:a", 10, 100.0);
  const struct {
    const char* name;
    SessionEntry other;
    bool shares;
  } cases[] = {
      {"starts 0.0005 s apart", entry("codex:b", 10, 100.0005), true},
      {"starts 0.002 s apart", entry("codex:b", 10, 100.002), false},
      {"another pid", entry("codex:b", 11, 100.0), false},
      {"no start", entry("codex:b", 10, std::nullopt), false},
      {"a Claude record", entry("codex:b", 10, 100.0, SessionProvider::claude), false},
      {"itself", entry("codex:a", 10, 100.0), false},
  };
  for (const auto& c : cases) {
    // The suffix gives the second record a key of its own even when its id equals the first one's,
    // so the "itself" case shows that a record is recognised by its id and not by its key.
    const Records among{{one.id, one}, {c.other.id + "-key", c.other}};
    EXPECT_EQ(CodexReconciler::sharesProcess(one, among), c.shares) << c.name;
  }
  // Without a start time the pid alone cannot tell a process from a later one with the same id, so
  // sharing is refused from this side as well.
  const SessionEntry startless = entry("codex:c", 10, std::nullopt);
  const Records among{{one.id, one}, {startless.id, startless}};
  EXPECT_FALSE(CodexReconciler::sharesProcess(startless, among));
  const SessionEntry claude = entry("x", 10, 100.0, SessionProvider::claude);
  EXPECT_FALSE(CodexReconciler::sharesProcess(claude, among));
}

TEST(CodexReconciler, IsRunningAllowsAMillisecond) {
  FakeProcessProbe probe({}, Instant(0));
  probe.edit([](FakeProcessProbe::Tables& tables) { tables.starts[50] = 1000.0; });
  // A difference of 1 ms still matches, in either direction, and 1.5 ms does not. Pid 51 has no
  // start time in the table, so it is not running.
  EXPECT_TRUE(CodexReconciler::isRunning(50, 1000.001, probe));
  EXPECT_TRUE(CodexReconciler::isRunning(50, 999.9995, probe));
  EXPECT_FALSE(CodexReconciler::isRunning(50, 1000.0015, probe));
  EXPECT_FALSE(CodexReconciler::isRunning(51, 1000.0, probe));
}

TEST(CodexReconciler, VerifiedForSignalOnlyForTheSameRunningCodex) {
  FakeProcessProbe probe({}, Instant(0));
  probe.edit([](FakeProcessProbe::Tables& tables) {
    // The ids -1, 0 and 1 get a start time and the right name, so they are refused for the number
    // itself and not because they are unknown. On POSIX, kill with 0 or -1 reaches a whole group
    // or every process allowed, and 1 is init.
    for (const std::int32_t pid : {-1, 0, 1, 2, 40, 41, 42}) {
      tables.starts[pid] = 1000.0;
      tables.names[pid] = "codex";
    }
    // The name has to be exactly "codex". Pid 42 has that name but is the shared server, and a
    // signal to it would hit other sessions too. Pid 43 is not in the table at all.
    tables.names[41] = "codex-wrapper";
    tables.sharedServers.insert(42);
  });
  const struct {
    std::int32_t pid;
    double start;
    bool verified;
  } cases[] = {
      {40, 1000.0, true},  {40, 1000.0005, true}, {40, 1000.002, false}, {2, 1000.0, true},
      {1, 1000.0, false},  {0, 1000.0, false},    {-1, 1000.0, false},   {41, 1000.0, false},
      {42, 1000.0, false}, {43, 1000.0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodexReconciler::verifiedForSignal(c.pid, c.start, probe), c.verified)
        << c.pid << " " << c.start;
}

TEST(CodexReconciler, SourceStatusOfASnapshot) {
  EXPECT_EQ(CodexReconciler::sourceStatus(CodexSnapshot::of({})), CodexSourceStatus::ok);
  EXPECT_EQ(CodexReconciler::sourceStatus(CodexSnapshot::missing()), CodexSourceStatus::missing);
  EXPECT_EQ(CodexReconciler::sourceStatus(CodexSnapshot::unreadable()),
            CodexSourceStatus::unreadable);
  // Twelve hours in seconds, 12 × 3600, the window that the tests above step around.
  EXPECT_EQ(CodexReconciler::recentWindow, 43'200);
}

}  // namespace
