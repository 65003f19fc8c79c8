/*
 * Checks the class that runs planned commands through a runner, one at a time per key, and turns
 * exits, errors and exceptions into outcomes. Most tests use a fixture whose runner is fake and
 * records its calls, and whose sleeper and clock are plain fields, so waits of many seconds pass
 * at once. Tests of busy keys hold a first run on another thread while a second command arrives.
 * The last ones use a real script and the real sleeper.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "ActionOutcomePrinter.h"
#include "Claude/ClaudeCLI.h"
#include "Commands/ProcessRunner.h"
#include "FakeRunner.h"
#include "L10n/L10n.h"
#include "Scripts.h"
#include "TempDir.h"

namespace {

using Call = FakeRunner::Call;

// Sets up a ClaudeCLI with no real process, sleep or clock behind it. The runner is shared with
// the tests, which set its answer and then read back the calls it recorded.
class ClaudeCLITest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
  std::vector<double> sleeps;
  // The clock moves only when the fake sleeper says so.
  double now = 0;
  // Added to the clock at each sleep, whatever length was asked for. Left at 0, the clock stands
  // still and a wait can end only by its count of intervals.
  double clockPerSleep = 0;
  // Must stay below runner, since members are initialised in order and this one takes the runner.
  // The callbacks hold a pointer to the fixture, so they see later changes to its fields.
  ClaudeCLI cli{runner,
                [this](double seconds) {
                  sleeps.push_back(seconds);
                  now += clockPerSleep;
                },
                [this] { return now; }, "/home/me"};

  void answer(CommandResult result) {
    // The result is captured by value, so the same answer serves any number of calls until the
    // next one is set.
    runner->respond = [result](const Call&) { return result; };
  }
};

const PlannedCommand resume = PlannedCommand::cli({"--resume", "s-1"}, "/work");

TEST_F(ClaudeCLITest, ACliCommandRunsInItsFolderWithTheTimeOutWhenGiven) {
  answer(CommandOutput{0, "\x1b[2mbackgrounded · \x1b[0m\x1b[1m1a2b3c4d\x1b[0m\n"});
  EXPECT_EQ(cli.performWithStatus(resume, "s-1"),
            (ClaudeCLI::Run{ActionOutcome::ok("1a2b3c4d"), 0, false}));
  EXPECT_EQ(cli.performWithStatus(resume, "s-1", 5.0),
            (ClaudeCLI::Run{ActionOutcome::ok("1a2b3c4d"), 0, false}));
  // An omitted time-out reaches the runner as no value, not as 0 or some default.
  EXPECT_EQ(runner->calls(), (std::vector<Call>{{{"--resume", "s-1"}, "/work", std::nullopt},
                                                {{"--resume", "s-1"}, "/work", 5.0}}));
  EXPECT_EQ(cli.perform(resume, "s-1"), ActionOutcome::ok("1a2b3c4d"));
}

TEST_F(ClaudeCLITest, ExitsAndErrorsBecomeOutcomes) {
  struct Case {
    CommandResult result;
    ClaudeCLI::Run want;
  };
  const std::vector<Case> cases = {
      {CommandOutput{0, "resumed\n"}, {ActionOutcome::ok(), 0}},
      {CommandOutput{1, " \n\t"},
       {ActionOutcome::failed(L10n::tr("claude가 오류(%d)로 끝났어요", 1)), 1}},
      {CommandOutput{2, "  no such session \n"}, {ActionOutcome::failed("no such session"), 2}},
      {CommandOutput{-9, ""},
       {ActionOutcome::failed(L10n::tr("claude가 오류(%d)로 끝났어요", -9)), -9}},
      {ProcessRunnerError{"응답 없음", true},
       {ActionOutcome::failed("응답 없음"), std::nullopt, true}},
      {ProcessRunnerError{"시작 못 함", false},
       {ActionOutcome::failed("시작 못 함"), std::nullopt}},
  };
  // Status 0 without an id in the output is still a success. For other statuses the trimmed output
  // is the message, and blank output, as in " \n\t", gives a localized text with the number. The
  // last field of the Run is true only for the error marked as a time-out, and runner errors carry
  // no status.
  for (const auto& [result, want] : cases) {
    answer(result);
    EXPECT_EQ(cli.performWithStatus(resume, "s-1"), want);
  }
}

TEST_F(ClaudeCLITest, AThrowingRunnerGivesAFailureWithItsDescription) {
  runner->respond = [](const Call&) -> CommandResult { throw std::runtime_error("broken pipe"); };
  EXPECT_EQ(cli.performWithStatus(resume, "s-1"),
            (ClaudeCLI::Run{ActionOutcome::failed("broken pipe"), std::nullopt}));
  answer(CommandOutput{0, ""});
  // A key kept after the exception would make this second command come back as ignoredBusy.
  EXPECT_EQ(cli.perform(resume, "s-1"), ActionOutcome::ok()) << "the key was given back";
}

TEST_F(ClaudeCLITest, OtherPlannedCommandsAreAnsweredWithoutRunning) {
  const auto notFound = ActionOutcome::failed(L10n::tr("세션을 찾을 수 없어요"));
  const std::vector<std::pair<PlannedCommand, ActionOutcome>> cases = {
      {PlannedCommand::openURL("https://claude.ai/code/session_x"), ActionOutcome::ok()},
      {PlannedCommand::terminal("claude attach 'x'", "/w"), ActionOutcome::ok()},
      {PlannedCommand::hide(), ActionOutcome::ok()},
      {PlannedCommand::alreadyRunning(), ActionOutcome::ok()},
      {PlannedCommand::unsupported("IDE에서 열어 주세요"),
       ActionOutcome::failed("IDE에서 열어 주세요")},
      {PlannedCommand::stopElsewhere("앱에서 멈춰 주세요"),
       ActionOutcome::stopElsewhere("앱에서 멈춰 주세요")},
      {PlannedCommand::activateApp({"com.microsoft.VSCode"}), notFound},
      {PlannedCommand::signalTerminate(42, 1.5), notFound},
      {PlannedCommand::focusTerminal(42), notFound},
      {PlannedCommand::resumeForWeb({"--bg"}, "/w"), notFound},
      {PlannedCommand::corvelSleep(), notFound},
  };
  // The Run has no status because no process ran. Kinds that need no work here succeed, two pass
  // on their own message, and the rest answer that the session was not found.
  for (const auto& [command, want] : cases)
    EXPECT_EQ(cli.performWithStatus(command, "s-1", 5.0), (ClaudeCLI::Run{want, std::nullopt}))
        << toString(command.kind());
  EXPECT_TRUE(runner->calls().empty());
}

// Holds every run until released, so that a second command can meet the first one running.
struct HeldRuns {
  // Counts a single entry, so one HeldRuns may serve only one "hold" command; a second would take
  // the latch below zero.
  std::latch entered{1};
  std::promise<void> release;
  // Must follow release, from which it is made when the struct is initialised.
  std::shared_future<void> released = release.get_future().share();

  // The function keeps a pointer to this object, so the object must outlive the runs it answers.
  std::function<CommandResult(const Call&)> respond() {
    return [this](const Call& call) -> CommandResult {
      if (call.arguments.front() == "hold") {
        entered.count_down();
        released.wait();
      }
      return CommandOutput{0, ""};
    };
  }
};

TEST_F(ClaudeCLITest, ASecondCommandForTheSameKeyIsRefusedWhileTheFirstRuns) {
  HeldRuns held;
  runner->respond = held.respond();
  const auto hold = PlannedCommand::cli({"hold"}, "/w");
  const auto quick = PlannedCommand::cli({"quick"}, "/w");
  auto first = std::async(std::launch::async, [&] { return cli.performWithStatus(hold, "s-1"); });
  // Without this wait the quick command could arrive before the first holds the key, and would
  // then run.
  held.entered.wait();

  // The checks up to the release use EXPECT, which carries on after a failure. Leaving the test
  // early would hang it, because the future's destructor waits for a run that nobody released.
  EXPECT_EQ(cli.performWithStatus(quick, "s-1"),
            (ClaudeCLI::Run{ActionOutcome::ignoredBusy(), std::nullopt}));
  EXPECT_EQ(cli.performWithStatus(quick, "s-2"), (ClaudeCLI::Run{ActionOutcome::ok(), 0}))
      << "other sessions run beside it";
  // No key is a key of its own, the one for creating sessions, so it does not collide with "s-1".
  EXPECT_EQ(cli.performWithStatus(quick, std::nullopt), (ClaudeCLI::Run{ActionOutcome::ok(), 0}));

  held.release.set_value();
  EXPECT_EQ(first.get(), (ClaudeCLI::Run{ActionOutcome::ok(), 0}));
  EXPECT_EQ(cli.performWithStatus(quick, "s-1"), (ClaudeCLI::Run{ActionOutcome::ok(), 0}));
  // One held run and three quick ones; the refused command never reached the runner.
  EXPECT_EQ(runner->calls().size(), 4u);
}

TEST_F(ClaudeCLITest, NewSessionsShareTheCreateKey) {
  HeldRuns held;
  runner->respond = held.respond();
  auto first = std::async(std::launch::async, [&] {
    return cli.perform(PlannedCommand::cli({"hold"}, "/w"), std::nullopt);
  });
  held.entered.wait();
  EXPECT_EQ(cli.perform(PlannedCommand::cli({"--bg"}, "/w"), std::nullopt),
            ActionOutcome::ignoredBusy());
  // Naming createKey outright meets the same lock as passing no key.
  EXPECT_EQ(cli.perform(PlannedCommand::cli({"--bg"}, "/w"), std::string(ClaudeCLI::createKey)),
            ActionOutcome::ignoredBusy());
  held.release.set_value();
  EXPECT_EQ(first.get(), ActionOutcome::ok());
}

TEST(ClaudeCLIShortId, EightLowerCaseHexDigitsAfterTheMarker) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"backgrounded · 1a2b3c4d", "1a2b3c4d"},
      {"\x1b[32mbackgrounded · \x1b[1m1a2b3c4d\x1b[0m\r\n", "1a2b3c4d"},
      {"backgrounded · 1a2b3c4d9", "1a2b3c4d"},
      {"backgrounded · 1A2B3C4D", std::nullopt},
      {"backgrounded · 1a2b3c4", std::nullopt},
      {"backgrounded . 1a2b3c4d", std::nullopt},
      {"backgrounded ·  1a2b3c4d", std::nullopt},
      {"backgrounded · xyz\nbackgrounded · 0000ffff", "0000ffff"},
      {"", std::nullopt},
  };
  // Escape sequences are dropped before the search, so colours between the marker and the id do no
  // harm. A ninth digit is left off, while seven digits or a doubled space do not match. A marker
  // without a valid id does not stop the search: in the two-line case the second one gives
  // 0000ffff.
  for (const auto& [output, want] : cases)
    EXPECT_EQ(ClaudeCLI::parseShortId(output), want) << output;
}

TEST_F(ClaudeCLITest, RemoteControlActivityIsCountedFromTheJobsLog) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"starting\n", 0},
      {"Remote-Control is active\n", 1},
      {"remote-control \x1b[1mis\x1b[0m active\nREMOTE-CONTROL\n\tIS\u00a0ACTIVE\n", 2},
      {"remote-controlisactive remote-control is activeremote-control is active", 3},
      {"remote control is active", 0},
  };
  // Letter case is ignored, and the gaps between the words may be empty, line breaks or a no-break
  // space, but the hyphen is required. Matches may touch: the fourth text holds three with no
  // space between the last two.
  for (const auto& [log, want] : cases) {
    answer(CommandOutput{0, log});
    EXPECT_EQ(cli.remoteControlActiveCount("1a2b3c4d"), want) << log;
  }
  EXPECT_EQ(runner->calls().front(), (Call{{"logs", "1a2b3c4d"}, "/home/me", std::nullopt}));
}

TEST_F(ClaudeCLITest, RemoteControlCountIsNoneWhenTheLogCannotBeRead) {
  answer(CommandOutput{1, "remote-control is active"});
  // The phrase is in the output, but the failed exit makes it count for nothing. No value differs
  // from 0, which means the log was read and had no match.
  EXPECT_EQ(cli.remoteControlActiveCount("1a2b3c4d"), std::nullopt);
  answer(ProcessRunnerError{"시간 초과", true});
  EXPECT_EQ(cli.remoteControlActiveCount("1a2b3c4d"), std::nullopt);
  runner->respond = [](const Call&) -> CommandResult { throw std::runtime_error("x"); };
  EXPECT_EQ(cli.remoteControlActiveCount("1a2b3c4d"), std::nullopt);
}

TEST_F(ClaudeCLITest, AShortIdThatIsNotAPlainArgumentRunsNothing) {
  // An id with a leading dash would be read as an option by the program. Empty ids and ids with
  // control characters, U+0085 among them, are refused as well.
  for (const std::string shortId : {"", "-h", "--help", "1a2b\n", "a\x07", "a\u0085"})
    EXPECT_EQ(cli.remoteControlActiveCount(shortId), std::nullopt) << shortId;
  EXPECT_TRUE(runner->calls().empty());
}

TEST_F(ClaudeCLITest, WaitingEndsWhenTheCountExceedsTheBaseline) {
  std::vector<std::string> logs = {"remote-control is active", "remote-control is active",
                                   "remote-control is active\nremote-control is active"};
  runner->respond = [&logs](const Call&) -> CommandResult {
    const std::string log = logs.front();
    // The last log is never removed, so further reads would repeat it.
    if (logs.size() > 1) logs.erase(logs.begin());
    return CommandOutput{0, log};
  };
  // The baseline is 1, so a count of 1 is old activity and only the third log, with 2, ends the
  // wait. The last two arguments are the time-out and the interval: three reads have two sleeps
  // between them.
  EXPECT_TRUE(cli.waitForRemoteControl("1a2b3c4d", 1, 30, 2));
  EXPECT_EQ(runner->calls().size(), 3u);
  EXPECT_EQ(sleeps, (std::vector<double>{2, 2}));
}

TEST_F(ClaudeCLITest, WaitingGivesUpWhenTheIntervalsReachTheTimeOut) {
  answer(CommandOutput{0, "remote-control is active"});
  EXPECT_FALSE(cli.waitForRemoteControl("1a2b3c4d", 1, 30, 2));
  // The clock stands at 0 here, so the intervals end the wait: 30 / 2 = 15 sleeps, with a read
  // before the first and after each one.
  EXPECT_EQ(runner->calls().size(), 16u);
  EXPECT_EQ(sleeps.size(), 15u);
}

TEST_F(ClaudeCLITest, WaitingGivesUpWhenTheClockReachesTheDeadline) {
  answer(CommandOutput{0, "remote-control is active"});
  now = 1000;
  clockPerSleep = 10;  // each 2 s sleep overslept, as on a busy machine
  EXPECT_FALSE(cli.waitForRemoteControl("1a2b3c4d", 1, 30, 2));
  // By intervals only 6 s have passed, but the clock went from 1000 to its deadline of 1030 in
  // three sleeps. Four reads surround them.
  EXPECT_EQ(runner->calls().size(), 4u);
  EXPECT_EQ(sleeps.size(), 3u);
  EXPECT_EQ(now, 1030);
}

TEST_F(ClaudeCLITest, AFailingLogCountsAsNotYetActive) {
  answer(CommandOutput{1, ""});
  EXPECT_FALSE(cli.waitForRemoteControl("1a2b3c4d", 0, 4, 2));
  // A failed read does not end the wait: two sleeps of 2 s fill the 4 s, with three reads around
  // them.
  EXPECT_EQ(runner->calls().size(), 3u);
}

TEST_F(ClaudeCLITest, AnotherSignOfActivityEndsTheWaitWithoutReadingTheLog) {
  EXPECT_TRUE(cli.waitForRemoteControl("1a2b3c4d", 0, 30, 2, [] { return true; }));
  EXPECT_TRUE(runner->calls().empty());
  int checks = 0;
  answer(CommandOutput{0, ""});
  // The check comes before the log in each round. It says no twice, each time followed by a read,
  // and its third answer ends the wait without another.
  EXPECT_TRUE(cli.waitForRemoteControl("1a2b3c4d", 0, 30, 2, [&] { return ++checks == 3; }));
  EXPECT_EQ(runner->calls().size(), 2u);
}

TEST_F(ClaudeCLITest, AZeroTimeOutLooksOnce) {
  answer(CommandOutput{0, ""});
  EXPECT_FALSE(cli.waitForRemoteControl("1a2b3c4d", 0, 0, 1));
  // The log is read before the time-out is looked at, so even a wait of 0 s makes one attempt, and
  // it does not sleep.
  EXPECT_EQ(runner->calls().size(), 1u);
  EXPECT_TRUE(sleeps.empty());
}

TEST(ClaudeCLIWithProcessRunner, AFakeClaudeRunsEndToEnd) {
  TempDir home;
  // The script answers by its first argument. Its output has colours and CRLF line ends, one of
  // them inside the phrase to be counted, and an unknown argument exits with 1 and prints nothing.
  const auto claude = writeScript(home.path() / "claude", R"sh(case "$1" in
  --bg) printf '\033[32m✓\033[0m backgrounded · \033[1m1a2b3c4d\033[0m\n' ;;
  --desktop) printf '\033[2mopened\033[0m\r\n' ;;
  logs) printf 'Remote-control is active\r\n'; printf 'remote-control is \033[1mactive\033[0m\n' ;;
  *) exit 1 ;;
esac
)sh");
  ClaudeCLI cli(
      std::make_shared<ProcessRunner>(claude, 10), ClaudeCLI::steadySleeper(), [] { return 0.0; },
      home.path().string());
  const std::string cwd = home.path().string();
  EXPECT_EQ(cli.performWithStatus(PlannedCommand::cli({"--bg", "--name", "x"}, cwd), std::nullopt),
            (ClaudeCLI::Run{ActionOutcome::ok("1a2b3c4d"), 0}));
  EXPECT_EQ(cli.performWithStatus(PlannedCommand::cli({"--desktop", "--resume", "s"}, cwd), "s"),
            (ClaudeCLI::Run{ActionOutcome::ok(), 0}));
  EXPECT_EQ(
      cli.performWithStatus(PlannedCommand::cli({"--resume", "s"}, cwd), "s"),
      (ClaudeCLI::Run{ActionOutcome::failed(L10n::tr("claude가 오류(%d)로 끝났어요", 1)), 1}));
  // The second line has an escape sequence before its last word, so a count of 2 shows that the
  // log was stripped before matching.
  EXPECT_EQ(cli.remoteControlActiveCount("1a2b3c4d"), 2);
}

TEST(ClaudeCLISleeper, ACancelledSleepReturnsAtOnce) {
  std::stop_source cancel;
  cancel.request_stop();
  // The stop was requested before the sleep began. A sleeper that only reacted to a later request
  // would block here for an hour.
  ClaudeCLI::steadySleeper(cancel.get_token())(3600);

  std::stop_source later;
  std::thread sleeping([&] { ClaudeCLI::steadySleeper(later.get_token())(3600); });
  // May come before or during the sleep, depending on how the threads are scheduled; both must end
  // it. The join comes before the stop source goes, since the thread refers to it.
  later.request_stop();
  sleeping.join();
}

TEST(ClaudeCLISleeper, AnUncancelledSleepWaitsOnTheSteadyClock) {
  const auto start = std::chrono::steady_clock::now();
  ClaudeCLI::steadySleeper()(0.02);
  // Only the lower bound is checked, as a busy machine may wake the thread later.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
