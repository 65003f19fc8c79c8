/*
 * Runs real copies of the app on one temporary home and checks which of them keeps running, by
 * exit codes, logged text and signals. The copy that holds the lock in the run folder stays, while
 * a later one asks it to reopen and exits with 0. exitCode() with a time limit also serves as a
 * pause between polls, since it gives -1 for a process still running.
 */
#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include <QLockFile>

#include "AppProcess.h"
#include "TempDir.h"

namespace {

using namespace std::chrono_literals;

const QString reopenLogged = "reopen requested";

// Of two copies started together on one runtime folder exactly one keeps running; the other
// hands off and exits 0.
TEST(SingleInstance, TwoStartedTogetherLeaveOneRunning) {
  const TempDir home;
  AppProcess first(home.path());
  AppProcess second(home.path());
  first.start();
  second.start();
  AppProcess* ended = nullptr;
  // Either copy may win the lock, so the loop looks for the one that ended, for about 10 s: 100
  // rounds of two waits of 50 ms.
  for (int i = 0; i < 100 && !ended; ++i) {
    first.exitCode(50ms);
    second.exitCode(50ms);
    if (!first.running()) ended = &first;
    if (!second.running()) ended = &second;
  }
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(ended->exitCode(), 0);
  AppProcess& owner = ended == &first ? second : first;
  EXPECT_TRUE(owner.waitForOutput(reopenLogged)) << owner.output().toStdString();
  EXPECT_TRUE(owner.running());

  AppProcess third(home.path());
  third.start();
  EXPECT_EQ(third.exitCode(), 0) << third.output().toStdString();
  // Asks for a second log line. The first came from the copy that lost the start, so one line
  // would not show that the third copy reached the owner.
  EXPECT_TRUE(owner.waitForOutput(reopenLogged, 2)) << owner.output().toStdString();

  owner.signal(SIGTERM);
  EXPECT_EQ(owner.exitCode(), 0);
}

TEST(SingleInstance, ALockLeftByAKilledCopyIsTakenOver) {
  const TempDir home;
  AppProcess killed(home.path());
  killed.start();
  const auto socket = home.path() / ("run/tovabrook.reopen." + std::to_string(::getuid()));
  // The socket file is the sign that the copy is far enough along to be killed while it holds the
  // lock.
  for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i) killed.exitCode(50ms);
  ASSERT_TRUE(std::filesystem::exists(socket));
  // SIGKILL cannot be caught, so the copy gets no chance to remove its lock.
  killed.signal(SIGKILL);
  EXPECT_EQ(killed.exitCode(), -1);
  ASSERT_TRUE(std::filesystem::exists(home.path() / "run/tovabrook.lock"));

  AppProcess next(home.path());
  next.start();
  // Here -1 means still running after 1.5 s: the copy took the lock over and did not hand off.
  EXPECT_EQ(next.exitCode(1500ms), -1) << next.output().toStdString();
  AppProcess third(home.path());
  third.start();
  EXPECT_EQ(third.exitCode(), 0);
  EXPECT_TRUE(next.waitForOutput(reopenLogged)) << next.output().toStdString();
  next.signal(SIGINT);
  EXPECT_EQ(next.exitCode(), 0);
}

TEST(SingleInstance, AnOwnerThatNeverAnswersStillEndsTheSecondCopyWithZero) {
  const TempDir home;
  AppProcess app(home.path());
  // The test itself holds the lock and answers no request, so the copy meets an owner that is
  // alive but silent.
  QLockFile held(QString::fromStdString((home.path() / "run/tovabrook.lock").string()));
  ASSERT_TRUE(held.tryLock(0));
  app.start();
  EXPECT_EQ(app.exitCode(15s), 0);
  EXPECT_TRUE(app.output().contains("did not answer")) << app.output().toStdString();
}

TEST(SingleInstance, AnAppIconFlagWithoutPathStartsTheApp) {
  const TempDir home;
  AppProcess app(home.path(), {"--app-icon"});
  app.start();
  EXPECT_EQ(app.exitCode(1500ms), -1) << app.output().toStdString();
  app.signal(SIGTERM);
  EXPECT_EQ(app.exitCode(), 0);
}

}  // namespace
