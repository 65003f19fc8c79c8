/*
 * Runs ProcessRunner against a shell script whose first argument selects a behaviour, and compares
 * the whole CommandResult. The setup tests start no child: they cover where the executable and
 * PATH come from. The others cover exit status, output clean-up, the pseudo-terminal used for
 * --desktop, start failures and time-outs. A run yields either a CommandOutput with status and
 * text or a ProcessRunnerError with a message and a time-out flag.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "Commands/ProcessRunner.h"
#include "L10n/L10n.h"
#include "Scripts.h"
#include "TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

// A stand-in for `claude`: the first argument (after "--desktop") picks what it does.
constexpr const char* fakeClaude = R"sh(mode=$1; [ "$mode" = --desktop ] && mode=$2
case "$mode" in
  args) for a in "$@"; do printf '<%s>' "$a"; done ;;
  err-only) printf boom >&2; exit 3 ;;
  both) printf '  err text\n' >&2; printf 'out text\n'; exit 3 ;;
  ok-both) printf 'err\n' >&2; printf 'out\n' ;;
  blank) printf '  \n' >&2; printf ' \t'; exit 4 ;;
  colour) printf '\033[32mgreen\033[0m\r\nline2\n' ;;
  folder) pwd -P ;;
  path) printf '%s' "$PATH" ;;
  stdin) cat ;;
  invalid) printf 'a\377b' ;;
  grandchild) sleep 30 & echo $! > "$2"; printf 'left\n' ;;
  ignore-term) trap '' TERM; while :; do sleep 0.05; done ;;
  exit-on-term) trap 'exit 0' TERM; while :; do sleep 0.05; done ;;
esac
)sh";

// The lookup is captured by value, so the locator can outlive the call that made it and gives the
// same answer each time.
std::shared_ptr<CommandLocator> locatorGiving(CommandLookup lookup) {
  return std::make_shared<CommandLocator>([lookup] { return lookup; });
}

class ProcessRunnerRun : public ::testing::Test {
 protected:
  TempDir folder;
  // Declared after folder because members are initialised in order and the script is written into
  // that folder.
  const std::string claude = writeScript(folder.path() / "claude", fakeClaude);

  CommandResult run(std::vector<std::string> arguments, double timeout = 10) {
    return ProcessRunner(claude, timeout).run(arguments, folder.path().string());
  }
};

TEST(ProcessRunnerSetup, LocatorIsKeptNoneForAFixedExecutableElseTheSharedOne) {
  const auto locator = locatorGiving({"/bin/claude", true, std::nullopt});
  EXPECT_EQ(ProcessRunner(std::nullopt, 60, locator).locator(), locator);
  EXPECT_EQ(ProcessRunner("/x/claude", 60, locator).locator(), locator);
  EXPECT_EQ(ProcessRunner("/x/claude", 60).locator(), nullptr);
  // With neither an executable nor a locator, runners fall back to one shared locator, which is
  // the same object on each request.
  EXPECT_EQ(ProcessRunner(std::nullopt, 60).locator(), ProcessRunner::sharedLocator());
  EXPECT_EQ(ProcessRunner(std::nullopt, 60).timeout(), 60);
}

// A fixed executable reports "override" even when a locator is present. Otherwise the flag in the
// lookup decides between "found" and "fallback".
TEST(ProcessRunnerSetup, LookupSaysHowTheCommandWasFound) {
  const auto found = locatorGiving({"/bin/claude", true, "/bin"});
  const auto fallback = locatorGiving({"/home/me/.local/bin/claude", false, "/bin"});
  EXPECT_EQ(ProcessRunner("/x/claude", 60).lookup(), "override");
  EXPECT_EQ(ProcessRunner("/x/claude", 60, fallback).lookup(), "override");
  EXPECT_EQ(ProcessRunner(std::nullopt, 60, found).lookup(), "found");
  EXPECT_EQ(ProcessRunner(std::nullopt, 60, fallback).lookup(), "fallback");
}

// The first PATH entry is replaced where it stands and later duplicates are dropped; if there is
// none, PATH is appended. An empty or absent login PATH leaves the list untouched, duplicates
// included. PATHX does not count as PATH, since the whole name must match.
TEST(ProcessRunnerSetup, ChildEnvironmentTakesTheLoginPATH) {
  const std::vector<std::string> environment = {"A=1", "PATH=/usr/bin", "B=2", "PATH=/dup"};
  EXPECT_EQ(ProcessRunner::childEnvironment(environment, "/login:/bin"),
            (std::vector<std::string>{"A=1", "PATH=/login:/bin", "B=2"}));
  EXPECT_EQ(ProcessRunner::childEnvironment({"A=1"}, "/login"),
            (std::vector<std::string>{"A=1", "PATH=/login"}));
  EXPECT_EQ(ProcessRunner::childEnvironment(environment, ""), environment);
  EXPECT_EQ(ProcessRunner::childEnvironment(environment, std::nullopt), environment);
  EXPECT_EQ(ProcessRunner::childEnvironment({"PATHX=1"}, "/l"),
            (std::vector<std::string>{"PATHX=1", "PATH=/l"}));
}

TEST_F(ProcessRunnerRun, StatusAndTextFollowTheExit) {
  // A zero exit returns standard output alone. A failing exit puts standard error first, then a
  // newline, then standard output, which is why "both" has an empty line in the middle. A failure
  // with nothing but white space gives empty text, and the byte \377 becomes U+FFFD.
  const std::vector<std::pair<std::string, CommandOutput>> cases = {
      {"err-only", {3, "boom"}}, {"both", {3, "  err text\n\nout text\n"}},
      {"ok-both", {0, "out\n"}}, {"blank", {4, ""}},
      {"stdin", {0, ""}},        {"invalid", {0, "a\uFFFDb"}},
  };
  for (const auto& [mode, want] : cases) EXPECT_EQ(run({mode}), CommandResult(want)) << mode;
}

TEST_F(ProcessRunnerRun, ArgumentsAndFolderReachTheChild) {
  EXPECT_EQ(run({"args", "two words", "--resume", "'quoted'"}),
            CommandResult(CommandOutput{0, "<args><two words><--resume><'quoted'>"}));
  // The script prints its folder with links resolved, so the expected path has to be made
  // canonical too, or a linked temporary folder would fail the comparison.
  EXPECT_EQ(run({"folder"}), CommandResult(CommandOutput{
                                 0, std::filesystem::canonical(folder.path()).string() + "\n"}));
}

TEST_F(ProcessRunnerRun, DesktopRunsInAPseudoTerminalAndCleansItsOutput) {
  EXPECT_EQ(run({"colour"}), CommandResult(CommandOutput{0, "\x1b[32mgreen\x1b[0m\r\nline2\n"}));
  // Through the terminal the colour codes go, line ends become plain newlines and the final
  // newline is trimmed. The plain run above keeps those bytes.
  EXPECT_EQ(run({"--desktop", "colour"}), CommandResult(CommandOutput{0, "green\nline2"}));
  EXPECT_EQ(run({"--desktop", "args", "a b; $(rm -rf x)"}),
            CommandResult(CommandOutput{0, "<--desktop><args><a b; $(rm -rf x)>"}))
      << "every argument arrives as it is, with no shell in between";
  EXPECT_EQ(run({"--desktop", "err-only"}), CommandResult(CommandOutput{3, "boom"}))
      << "standard error is the terminal too";
  EXPECT_EQ(run({"args", "--desktop"}), CommandResult(CommandOutput{0, "<args><--desktop>"}));
}

TEST_F(ProcessRunnerRun, ADesktopRunsInputEndsAtOnceAsAPlainRunsDoes) {
  // The terminal stands in for the null device: a child that reads its input meets the end of
  // it rather than waiting out the time-out.
  EXPECT_EQ(run({"stdin"}, 3), CommandResult(CommandOutput{0, ""}));
  EXPECT_EQ(run({"--desktop", "stdin"}, 3), CommandResult(CommandOutput{0, ""}));
}

TEST_F(ProcessRunnerRun, AFixedExecutableRunsWithThisProcesssPATHUnlessALocatorIsGiven) {
  const char* own = std::getenv("PATH");
  EXPECT_EQ(run({"path"}), CommandResult(CommandOutput{0, own ? own : ""}));
  // The fixed script still runs, not /elsewhere/claude: here the locator supplies just the PATH.
  const auto locator = locatorGiving({"/elsewhere/claude", true, "/login/bin:/usr/bin:/bin"});
  EXPECT_EQ(ProcessRunner(claude, 10, locator).run({"path"}, folder.path().string()),
            CommandResult(CommandOutput{0, "/login/bin:/usr/bin:/bin"}));
}

TEST_F(ProcessRunnerRun, TheLocatorsPathIsRunWhenNoExecutableIsFixed) {
  const auto locator = locatorGiving({claude, true, "/login/bin:/usr/bin:/bin"});
  EXPECT_EQ(ProcessRunner(std::nullopt, 10, locator).run({"args", "x"}, folder.path().string()),
            CommandResult(CommandOutput{0, "<args><x>"}));
}

TEST_F(ProcessRunnerRun, AChildThatCannotStartGivesTheSystemsDescription) {
  const auto failure = [](const std::string& description) {
    return CommandResult(
        ProcessRunnerError{L10n::tr("claude를 실행하지 못했어요: %@", description), false});
  };
  EXPECT_EQ(ProcessRunner("/nonexistent/claude", 10).run({"x"}, folder.path().string()),
            failure("No such file or directory"));
  EXPECT_EQ(ProcessRunner("/nonexistent/claude", 10).run({"--desktop"}, folder.path().string()),
            failure("No such file or directory"));
  // The executable exists and the working folder does not, yet the error reads the same as for a
  // missing executable.
  EXPECT_EQ(ProcessRunner(claude, 10).run({"x"}, "/nonexistent/folder"),
            failure("No such file or directory"));
  const std::string plain = folder / "plain";
  // Written without the execute permission, so the file is found but cannot be started.
  writeFile(plain, "#!/bin/sh\n");
  EXPECT_EQ(ProcessRunner(plain, 10).run({"x"}, folder.path().string()),
            failure("Permission denied"));
}

TEST_F(ProcessRunnerRun, ATimedOutRunIsAnErrorWhateverTheExit) {
  // The flag is true for a time-out and false for the start failures above, so callers can tell
  // them apart without reading the message.
  const CommandResult timedOut =
      ProcessRunnerError{L10n::tr("claude 응답이 없어요 (시간 초과)"), true};
  const auto start = Clock::now();
  EXPECT_EQ(run({"ignore-term"}, 0.2), timedOut);
  EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 1.2)
      << "SIGKILL follows one second after SIGTERM";
  // This child answers SIGTERM by exiting with 0, and the result is a time-out all the same.
  EXPECT_EQ(run({"exit-on-term"}, 0.2), timedOut);
  EXPECT_EQ(run({"--desktop", "exit-on-term"}, 0.2), timedOut);
}

TEST_F(ProcessRunnerRun, AGrandchildHoldingTheOutputDoesNotHoldTheRun) {
  // The script leaves a 30-second sleep behind that inherits its output, and writes the pid here.
  // The run must return when the script itself exits, not when the output closes. The 5-second
  // bound lies below both the sleep and the 10-second time-out.
  const std::string pidFile = folder / "grandchild.pid";
  const auto start = Clock::now();
  const auto result = run({"grandchild", pidFile});
  // Done ahead of the checks so that the sleeping process is cleaned up whatever they find.
  killRecordedProcess(pidFile);
  EXPECT_EQ(result, CommandResult(CommandOutput{0, "left\n"}));
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 5.0);
}

}  // namespace
