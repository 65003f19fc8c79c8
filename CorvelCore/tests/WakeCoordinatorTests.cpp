/*
 * Drives WakeCoordinator with scripted command answers and checks which commands it runs, how long
 * it waits for remote control and which outcome it returns. The fixture joins a ClaudeCLI and a
 * Registry to a fake runner, a fake process probe and a temporary folder of job and session files.
 * A test scripts the answers, calls wake, then reads back the recorded commands and sleeps. For a
 * respawn with remote control the order is: count the activity lines in the logs, run the command,
 * then check bridge records and logs until one shows a connection or the time runs out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ActionOutcomePrinter.h"
#include "ClaudeFolders.h"
#include "FakeProcessProbe.h"
#include "FakeRunner.h"
#include "L10n/L10n.h"
#include "Store/WakeCoordinator.h"
#include "TempDir.h"

namespace {

using Call = FakeRunner::Call;
using Args = std::vector<std::string>;

const std::string notConnected = "깨웠어요. 원격 연결은 아직이에요";

CommandOutput backgrounded(const std::string& shortId) {
  return {0, "backgrounded · " + shortId + "\n"};
}

// A log in which remote control became active `count` times. The coordinator compares such counts,
// so one line more than before the run means a new connection.
CommandOutput activeTimes(int count) {
  std::string log;
  for (int i = 0; i < count; ++i) log += "remote-control is active\n";
  return {0, log};
}

class WakeCoordinatorTest : public ::testing::Test {
 protected:
  WakeCoordinatorTest() {
    registry->upsert(entry);
    // Until a test says otherwise every command succeeds quietly and no log shows activity.
    answer([](const Call&) { return CommandOutput{0, ""}; });
  }

  void answer(std::function<CommandResult(const Call&)> respond) {
    runner->respond = std::move(respond);
  }

  // Answers `claude logs` from `logs` and every other run with `run`.
  void answer(std::function<CommandResult()> logs, CommandResult run) {
    // The choice rests on the first argument, so a run with no arguments must not reach this
    // answer. The two overloads differ in their number of parameters, which sends this inner call
    // to the one above.
    answer(
        [logs, run](const Call& call) { return call.arguments.front() == "logs" ? logs() : run; });
  }

  // Builds a new coordinator for each call, so a test can change entry or timeout right up to the
  // wake. The final 2 is the pause between checks in seconds, as the recorded sleeps show.
  ActionOutcome wake(const Args& args, bool allowRetry = true) {
    const WakeCoordinator coordinator{
        cli, root / "jobs", root / "sessions", probe, registry, timeout, 2};
    return coordinator.wake(entry, args, "/w", allowRetry);
  }

  std::vector<Args> runs() const {
    std::vector<Args> arguments;
    for (const auto& call : runner->calls()) arguments.push_back(call.arguments);
    return arguments;
  }

  std::size_t logQueries() const {
    std::size_t count = 0;
    for (const auto& call : runner->calls()) count += call.arguments.front() == "logs";
    return count;
  }

  // Members are initialised in the order they stand here, and later ones need earlier ones: cli
  // takes runner, and registry takes its path from root.
  TempDir root;
  // The dashes at the start of the name matter in the retry, where it reaches the command line as
  // "night owl" and cannot be read as an option.
  SessionEntry entry{.id = "old-session",
                     .name = "-- night owl",
                     .cwd = "/w",
                     .origin = SessionOrigin::background,
                     .jobShortId = "aaaa1111",
                     .remoteControl = true};
  std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
  std::vector<double> sleeps;
  // Sleeping only records the seconds and the clock stays at 0, so a 30 second wait takes no real
  // time and shows up as a number of sleeps.
  std::shared_ptr<ClaudeCLI> cli = std::make_shared<ClaudeCLI>(
      runner, [this](double seconds) { sleeps.push_back(seconds); }, [] { return 0.0; },
      "/home/me");
  std::shared_ptr<FakeProcessProbe> probe =
      std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant(0));
  std::shared_ptr<Registry> registry = std::make_shared<Registry>(
      FileSystem::system(), root / "registry.json", [] { return Instant(50); });
  double timeout = 30;
};

const Args respawn{"respawn", "aaaa1111"};

TEST_F(WakeCoordinatorTest, WithoutRemoteControlItReturnsRightAfterTheCommand) {
  entry.remoteControl = false;
  // The short id printed by the command still ends up in the outcome, although no log is read
  // before or after it.
  answer([](const Call&) { return backgrounded("bbbb2222"); });
  EXPECT_EQ(wake(respawn), ActionOutcome::ok("bbbb2222"));
  EXPECT_EQ(runs(), std::vector<Args>{respawn});
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(WakeCoordinatorTest, AFailedRunComesBackAsItCameWithoutWaiting) {
  // The logs would show activity, yet the exit code 2 decides: the command's output becomes the
  // failure text and no log query follows the run.
  answer([] { return activeTimes(1); }, CommandOutput{2, "no such job"});
  EXPECT_EQ(wake(respawn), ActionOutcome::failed("no such job"));
  EXPECT_EQ(runs(), (std::vector<Args>{{"logs", "aaaa1111"}, respawn}));
}

// A wait needs something to compare with. A respawn needs the count from before the run, and --bg
// --resume needs the short id that the run prints; the empty output here gives none.
TEST_F(WakeCoordinatorTest, RunsThatDoNotWait) {
  struct Case {
    const char* what;
    Args args;
    CommandResult countBefore;
  };
  const std::vector<Case> cases{
      {"a failed count before a respawn", respawn, CommandOutput{1, ""}},
      {"--bg without --resume", {"--bg", "--remote-control", "x"}, activeTimes(0)},
      {"--bg --resume without a new short id", {"--bg", "--resume", "old-session"}, activeTimes(0)},
      {"a plain run", {"--desktop", "--resume", "old-session"}, activeTimes(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CommandResult before = c.countBefore;
    answer([before] { return before; }, CommandOutput{0, ""});
    EXPECT_EQ(wake(c.args), ActionOutcome::ok());
    // The runner keeps its calls across all cases, so only the last one tells whether this case
    // ran anything afterwards.
    EXPECT_EQ(runs().back(), c.args) << "nothing after the run";
    EXPECT_TRUE(sleeps.empty());
  }
}

TEST_F(WakeCoordinatorTest, ACountEqualToTheOneBeforeKeepsWaitingAndALargerOneEndsIt) {
  int query = 0;
  // Queries 1 to 3 answer one line and query 4 answers two. The first is the count before the run,
  // so the wait checks three times and sleeps twice in between.
  answer([&query] { return activeTimes(++query < 4 ? 1 : 2); }, CommandOutput{0, ""});
  EXPECT_EQ(wake(respawn), ActionOutcome::ok());
  EXPECT_EQ(logQueries(), 4u) << "the count before, two equal to it, one above it";
  EXPECT_EQ(sleeps, (std::vector<double>{2, 2}));
}

TEST_F(WakeCoordinatorTest, ABridgeIdInALiveRecordEndsTheWaitAtOnce) {
  writeLiveRecord(root / "sessions", 41, "old-session", "session_abc");
  // The record alone is not enough: its process must run as well, so the probe has to list pid 41.
  probe->edit([](FakeProcessProbe::Tables& tables) { tables.alive = {41}; });
  answer([] { return activeTimes(0); }, CommandOutput{0, ""});
  EXPECT_EQ(wake(respawn), ActionOutcome::ok());
  // The bridge is checked ahead of the logs, so a hit there saves the log query of that round.
  EXPECT_EQ(logQueries(), 1u) << "only the count before";
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(WakeCoordinatorTest, ANewSessionOfTheJobIsMovedToBeforeTheWaitAndBothIdsAreWatched) {
  // The printed short id leads to this job file, and the file names the session that now carries
  // the work. The old entry then points to it through movedTo.
  writeJob(root / "jobs", "bbbb2222", "new-session");
  writeLiveRecord(root / "sessions", 42, "new-session", "session_new");
  probe->edit([](FakeProcessProbe::Tables& tables) { tables.alive = {42}; });
  answer([] { return activeTimes(0); }, backgrounded("bbbb2222"));
  EXPECT_EQ(wake(respawn), ActionOutcome::ok("bbbb2222"));
  const auto entries = registry->entries();
  EXPECT_EQ(entries.at("old-session").movedTo, "new-session");
  EXPECT_EQ(entries.at("new-session").jobShortId, "bbbb2222");
  EXPECT_TRUE(sleeps.empty()) << "the new id's bridge counted at the first check";
}

TEST_F(WakeCoordinatorTest, ANewShortIdIsWatchedFromZero) {
  // The old job's log holds three activity lines and the new one's holds one. Measured against 3,
  // the new job would never look connected; measured from 0, its single line ends the wait.
  answer([](const Call& call) -> CommandResult {
    if (call.arguments.front() != "logs") return backgrounded("bbbb2222");
    return activeTimes(call.arguments[1] == "bbbb2222" ? 1 : 3);
  });
  EXPECT_EQ(wake(respawn), ActionOutcome::ok("bbbb2222"));
  EXPECT_EQ(runs().back(), (Args{"logs", "bbbb2222"}));
}

TEST_F(WakeCoordinatorTest, AfterTheTimeOutAUsersWakeRetriesOnceAndARecoveryWakeFails) {
  // A job state of "done" does not count as alive, so the time-out leads to the retry instead of a
  // success.
  writeJob(root / "jobs", "aaaa1111", "old-session", "done");
  answer([](const Call& call) -> CommandResult {
    if (call.arguments.front() == "logs") return activeTimes(0);
    if (call.arguments.front() == "--bg") return backgrounded("cccc3333");
    return CommandOutput{0, ""};
  });
  EXPECT_EQ(wake(respawn), ActionOutcome::ok("cccc3333"));
  // With 30 seconds and pauses of 2 there are 15 sleeps and 16 checks, one before the first sleep
  // and one after each. The retry adds no log query, so its run is the last command.
  EXPECT_EQ(logQueries(), 17u) << "the count before and 16 in the wait";
  EXPECT_EQ(sleeps.size(), 15u);
  EXPECT_EQ(runs().back(),
            (Args{"--bg", "--resume", "old-session", "--remote-control", "night owl"}));

  sleeps.clear();
  // Without permission to retry, the same time-out gives the localized message, and the last
  // command is still a log query.
  EXPECT_EQ(wake(respawn, false), ActionOutcome::failed(L10n::tr(notConnected)));
  EXPECT_EQ(runs().back(), (Args{"logs", "aaaa1111"}));
}

// Either sign of life turns a time-out into success. First the job state "blocked" is enough; then
// "crashed" is not, but a live record whose process 43 runs takes its place.
TEST_F(WakeCoordinatorTest, ASessionThatLivesAnywayNeedsNoRetry) {
  answer([] { return activeTimes(0); }, CommandOutput{0, ""});
  timeout = 0;
  writeJob(root / "jobs", "aaaa1111", "old-session", "blocked");
  EXPECT_EQ(wake(respawn), ActionOutcome::ok());
  writeJob(root / "jobs", "aaaa1111", "old-session", "crashed");
  writeLiveRecord(root / "sessions", 43, "old-session");
  probe->edit([](FakeProcessProbe::Tables& tables) { tables.alive = {43}; });
  EXPECT_EQ(wake(respawn), ActionOutcome::ok());
  EXPECT_EQ(runs().back(), (Args{"logs", "aaaa1111"})) << "no retry run";
}

TEST_F(WakeCoordinatorTest, AZeroTimeOutChecksTheBridgeOnceAndCountsOnce) {
  // One dead record of the session: every look at the folder asks the probe once.
  class CountingProbe : public ProcessProbing {
   public:
    bool isAlive(std::int32_t, const std::optional<std::string>&) const override {
      ++looks;
      return false;
    }
    Instant bootTime() const override { return Instant(0); }
    mutable int looks = 0;
  };
  const auto counting = std::make_shared<CountingProbe>();
  writeLiveRecord(root / "sessions", 44, "old-session");
  answer([] { return activeTimes(0); }, CommandOutput{0, ""});
  // Built by hand because the fixture's wake always passes its own probe.
  const WakeCoordinator coordinator{cli, root / "jobs", root / "sessions", counting, registry, 0,
                                    2};
  EXPECT_EQ(coordinator.wake(entry, respawn, "/w", false),
            ActionOutcome::failed(L10n::tr(notConnected)));
  EXPECT_EQ(logQueries(), 2u) << "the count before and one in the wait";
  EXPECT_EQ(counting->looks, 2) << "one bridge check in the wait, one look for a live record";
  EXPECT_TRUE(sleeps.empty());
}

// The respawn prints no short id, so the retry still resumes old-session. The retry then prints
// dddd4444, whose job file names third-session, and the entry moves there.
TEST_F(WakeCoordinatorTest, TheRetryMovesTheRecordWhenItsJobNamesAnotherSession) {
  timeout = 0;
  writeJob(root / "jobs", "dddd4444", "third-session");
  answer([](const Call& call) -> CommandResult {
    if (call.arguments.front() == "logs") return activeTimes(0);
    if (call.arguments.front() == "--bg") return backgrounded("dddd4444");
    return CommandOutput{0, ""};
  });
  EXPECT_EQ(wake(respawn), ActionOutcome::ok("dddd4444"));
  EXPECT_EQ(registry->entries().at("old-session").movedTo, "third-session");
}

TEST_F(WakeCoordinatorTest, ATargetIdThatReadsAsAnOptionIsNeverRetried) {
  timeout = 0;
  // The session id comes from a file and would follow --resume on the command line, where leading
  // dashes could make it an option. The wake fails instead, even though a retry is allowed.
  writeJob(root / "jobs", "bbbb2222", "--dangerous", "done");
  answer([] { return activeTimes(0); }, backgrounded("bbbb2222"));
  EXPECT_EQ(wake(respawn), ActionOutcome::failed(L10n::tr(notConnected)));
  EXPECT_EQ(runs().front(), (Args{"logs", "aaaa1111"}));
  for (const auto& args : runs()) EXPECT_NE(args.front(), "--bg");
}

// A record must pass both tests. Pid 3 has a wanted id but no running process, and pid 4 runs but
// belongs to "c", so pids 1 and 2 remain.
TEST(WakeCoordinatorLiveRecords, KeepsTheRecordsOfTheIdsWhoseProcessRuns) {
  TempDir sessions;
  writeLiveRecord(sessions.path(), 1, "a", "session_1");
  writeLiveRecord(sessions.path(), 2, "b");
  writeLiveRecord(sessions.path(), 3, "a");
  writeLiveRecord(sessions.path(), 4, "c");
  const FakeProcessProbe probe({1, 2, 4}, Instant(0));
  const auto records = WakeCoordinator::liveRecords({"a", "b"}, sessions.path(), probe);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].pid, 1);
  EXPECT_EQ(records[0].bridgeSessionId, "session_1");
  EXPECT_EQ(records[1].pid, 2);
}

// Adding a state to this set makes a timed-out wake report success for it, with no retry.
TEST(WakeCoordinatorAliveStates, FiveJobStatesCountAsAlive) {
  EXPECT_EQ(WakeCoordinator::aliveStates,
            (std::set<JobState>{JobState::running, JobState::working, JobState::blocked,
                                JobState::starting, JobState::resuming}));
}

}  // namespace
