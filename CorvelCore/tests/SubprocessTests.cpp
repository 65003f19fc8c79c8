/*
 * Runs real shell commands to pin how a child process is started, read, timed out and reported. A
 * run returns the exit status, both output streams, whether it timed out, and a description when
 * it could not start. Tests with a deadline check elapsed time within wide bounds, because the
 * processes and the clock are real.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "Commands/Subprocess.h"
#include "Scripts.h"
#include "TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

Subprocess::Request shell(const std::string& command, double timeout = 10) {
  Subprocess::Request request;
  request.executable = "/bin/sh";
  request.arguments = {"-c", command};
  request.timeout = timeout;
  return request;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(Subprocess, OutputLargerThanAPipeIsReadWhileTheChildRuns) {
  // The output is far more than the usual 64 KiB pipe buffer. If it were read after the exit, the
  // child would block while writing and the run would end by timing out.
  const auto result = Subprocess::run(shell("head -c 300000 /dev/zero | tr '\\0' a"));
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(300000, 'a'));
}

TEST(Subprocess, StandardErrorIsCapturedOrDiscarded) {
  auto request = shell("printf out; printf err >&2; exit 7");
  auto result = Subprocess::run(request);
  EXPECT_EQ(result.status, 7);
  EXPECT_EQ(result.out, "out");
  EXPECT_EQ(result.err, "err");

  request.standardError = Subprocess::StandardError::discard;
  result = Subprocess::run(request);
  EXPECT_EQ(result.out, "out");
  EXPECT_EQ(result.err, "");
}

TEST(Subprocess, EnvironmentAndFolderAreGivenOrInherited) {
  TempDir folder;
  auto request = shell("printf '%s|%s' \"$ONLY\" \"$(pwd -P)\"");
  request.environment = std::vector<std::string>{"ONLY=this"};
  request.folder = folder.path().string();
  // The script prints its folder with symbolic links resolved, so the expected path has to be made
  // canonical as well.
  EXPECT_EQ(Subprocess::run(request).out,
            "this|" + std::filesystem::canonical(folder.path()).string());

  ::setenv("TOVABROOK_SUBPROCESS_TEST", "inherited", 1);
  EXPECT_EQ(Subprocess::run(shell("printf %s \"$TOVABROOK_SUBPROCESS_TEST\"")).out, "inherited");
  ::unsetenv("TOVABROOK_SUBPROCESS_TEST");
}

TEST(Subprocess, OutputIsGivenOnlyForAnExitWithZeroInTime) {
  // The output comes back byte for byte: the leading space, the newline and the byte 0xff, which
  // is not valid UTF-8, are kept. Writing to standard error does not count as a failure.
  EXPECT_EQ(Subprocess::output("/bin/sh", {"-c", "printf ' a\\n\\377'; printf e >&2"}, 5),
            " a\n\xff");
  EXPECT_EQ(Subprocess::output("/bin/sh", {"-c", "printf a; exit 1"}, 5), std::nullopt);
  // With exec, sleep takes the shell's place, so ending the child leaves no sleep process behind.
  EXPECT_EQ(Subprocess::output("/bin/sh", {"-c", "printf a; exec sleep 5"}, 0.1), std::nullopt);
  EXPECT_EQ(Subprocess::output("/nonexistent/sh", {}, 5), std::nullopt);
}

TEST(Subprocess, AChildEndedBySignalReportsTheSignal) {
  const auto result = Subprocess::run(shell("kill -USR1 $$"));
  EXPECT_FALSE(result.timedOut);
  // The status is the bare signal number, not 128 plus the number as a shell reports it.
  EXPECT_EQ(result.status, SIGUSR1);
}

TEST(Subprocess, StartFailuresCarryTheSystemsDescription) {
  Subprocess::Request missing;
  missing.executable = "/nonexistent/program";
  EXPECT_EQ(Subprocess::run(missing).startFailure, "No such file or directory");

  auto noFolder = shell("true");
  noFolder.folder = "/nonexistent/folder";
  EXPECT_EQ(Subprocess::run(noFolder).startFailure, "No such file or directory");

  // A pseudo-terminal run has to report a failed start in the same way.
  missing.pseudoTerminal = true;
  EXPECT_EQ(Subprocess::run(missing).startFailure, "No such file or directory");
}

TEST(Subprocess, ATermIgnoringChildIsKilledOneSecondAfterTheTimeOut) {
  TempDir folder;
  const auto start = Clock::now();
  const auto result =
      Subprocess::run(shell("trap 'echo term' TERM; while :; do sleep 0.05; done", 0.2));
  const double elapsed = secondsSince(start);
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.status, SIGKILL);
  EXPECT_NE(result.out.find("term"), std::string::npos) << "SIGTERM came first";
  // The kill comes no sooner than the time limit plus the delay; the upper bound below is loose to
  // allow for a busy machine.
  EXPECT_GE(elapsed, 0.2 + Subprocess::killDelay);
  EXPECT_LT(elapsed, 5.0);
}

TEST(Subprocess, AChildThatExitsOnTermIsNotKilled) {
  const auto result =
      Subprocess::run(shell("trap 'exit 0' TERM; while :; do sleep 0.05; done", 0.2));
  // A run can time out and still end with status 0, so the status alone does not tell that it
  // finished in time.
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.status, 0);
}

TEST(Subprocess, AGrandchildHoldingTheOutputDoesNotHoldTheRun) {
  TempDir folder;
  const auto pidFile = folder / "grandchild.pid";
  // The background sleep inherits standard output and keeps the pipe open after the shell has
  // exited, so waiting for end of file would take 30 s.
  auto request = shell("sleep 30 & echo $! > '" + pidFile + "'; printf left");
  request.settle = 0.15;
  const auto start = Clock::now();
  const auto result = Subprocess::run(request);
  // Done before the checks, so the sleep does not outlive the test even when one of them fails.
  killRecordedProcess(pidFile);
  EXPECT_LT(secondsSince(start), 5.0);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.out, "left");
}

TEST(Subprocess, APseudoTerminalMergesTheStreams) {
  // The exit with 5 is reached only if both standard input and standard output are terminals.
  auto request = shell("printf 'a\\n'; printf 'b\\n' >&2; [ -t 0 ] && [ -t 1 ] && exit 5");
  request.pseudoTerminal = true;
  const auto result = Subprocess::run(request);
  EXPECT_EQ(result.status, 5) << "stdin and stdout are a terminal";
  // The terminal turns every newline into a carriage return and a newline, and carries both
  // streams in the order they were written.
  EXPECT_EQ(result.out, "a\r\nb\r\n");
  EXPECT_EQ(result.err, "");
}

}  // namespace
