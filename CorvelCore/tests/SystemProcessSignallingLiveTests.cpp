/*
 * Sends real signals to child processes. terminateVerified runs the caller's check before it
 * signals and reports sent, refused or failed; the tests vary what the check returns and when the
 * child ends.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "ChildProcess.h"
#include "Process/SystemProcessSignalling.h"

namespace {

using Result = ProcessSignalling::Result;

TEST(SystemProcessSignallingLive, AVerifiedProcessIsTerminated) {
  ChildProcess child("/bin/sleep", {"30"});
  ASSERT_GT(child.pid(), 0);
  int checks = 0;
  // The check returns its own count, and 1 converts to true, so the same lambda approves the
  // process and shows how often it was asked.
  EXPECT_EQ(SystemProcessSignalling().terminateVerified(child.pid(), [&] { return ++checks; }),
            Result::sent);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(child.wait(), -1) << "ended by the signal";
}

TEST(SystemProcessSignallingLive, AProcessThatFailsTheCheckKeepsRunning) {
  ChildProcess child("/bin/sleep", {"30"});
  ASSERT_GT(child.pid(), 0);
  EXPECT_EQ(SystemProcessSignalling().terminateVerified(child.pid(), [] { return false; }),
            Result::refused);
  EXPECT_TRUE(child.running());
}

TEST(SystemProcessSignallingLive, AProcessThatEndedIsNotSignalled) {
  ChildProcess child("/bin/true", {});
  ASSERT_GT(child.pid(), 0);
  const int pid = child.pid();
  child.wait();
  EXPECT_EQ(SystemProcessSignalling().terminateVerified(pid, [] { return false; }),
            Result::refused);
}

TEST(SystemProcessSignallingLive, AProcessThatEndsAfterTheChecksIsNotReachedThroughItsHandle) {
  ChildProcess child("/bin/sleep", {"30"});
  ASSERT_GT(child.pid(), 0);
  const int pid = child.pid();
  // The child is killed and reaped inside the check, so its pid is free before the signal is due.
  // The handle still refers to the ended process, so sending fails.
  const auto result = SystemProcessSignalling().terminateVerified(pid, [&] {
    ::kill(pid, SIGKILL);
    child.wait();
    return true;
  });
  EXPECT_EQ(result, Result::failed);
}

}  // namespace
