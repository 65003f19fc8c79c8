/*
 * Checks which thread an executor runs its tasks on, when delayed tasks run, and what its
 * destruction does with work still outstanding. Main-thread tasks run only once the test lets
 * events be processed, through waitFor() or processEvents(). Destruction drops tasks still queued
 * for the main thread but waits for background tasks that have started.
 */
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "BusWait.h"
#include "Platform/QtExecutor.h"

namespace {

TEST(QtExecutor, MainTasksRunLaterOnTheMainThread) {
  QtExecutor executor;
  bool ran = false;
  bool onMain = false;
  executor.onMain([&] {
    ran = true;
    onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
  });
  // Even when posted from the main thread, a task is queued and not run on the spot.
  EXPECT_FALSE(ran);
  ASSERT_TRUE(waitFor([&] { return ran; }));
  EXPECT_TRUE(onMain);
}

TEST(QtExecutor, BackgroundTasksRunOffTheMainThreadAndPostBack) {
  QtExecutor executor;
  for (const auto priority : {Executor::Priority::userInitiated, Executor::Priority::utility}) {
    std::atomic<bool> offMain = false;
    std::atomic<int> threadPriority = -1;
    // A plain bool will do, as it is written and read on the main thread; the two values above are
    // written by the worker.
    bool back = false;
    executor.inBackground(priority, [&] {
      offMain = QThread::currentThread() != QCoreApplication::instance()->thread();
      threadPriority = QThread::currentThread()->priority();
      executor.onMain([&] { back = true; });
    });
    ASSERT_TRUE(waitFor([&] { return back; }));
    EXPECT_TRUE(offMain);
    if (priority == Executor::Priority::utility) {
      EXPECT_EQ(threadPriority, QThread::LowPriority);
    }
  }
}

TEST(QtExecutor, DelayedTasksWaitTheirTimeUnlessCancelled) {
  QtExecutor executor;
  const double start = executor.monotonicNow();
  double ranAt = 0;
  bool cancelledRan = false;
  executor.afterDelay(0.05, [&] { ranAt = executor.monotonicNow(); });
  executor.afterDelay(0.01, [&] { cancelledRan = true; }).cancel();
  ASSERT_TRUE(waitFor([&] { return ranAt > 0; }));
  // The 5 ms of slack allow for a timer that fires slightly early.
  EXPECT_GE(ranAt - start, 0.045);
  // It was due at 10 ms, so it would have run before the 50 ms task did.
  EXPECT_FALSE(cancelledRan);
}

TEST(QtExecutor, TasksOfAGoneExecutorNeverRun) {
  bool ran = false;
  {
    QtExecutor executor;
    executor.onMain([&] { ran = true; });
    executor.afterDelay(0, [&] { ran = true; });
  }
  // Without this, tasks left in the queue would go unnoticed.
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

TEST(QtExecutor, AGoneExecutorHasWaitedForItsRunningTasks) {
  // Declared outside the block because the task sets it while the executor is being destroyed.
  std::atomic<bool> finished = false;
  {
    QtExecutor executor;
    std::atomic<bool> started = false;
    executor.inBackground(Executor::Priority::utility, [&] {
      started = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Posting must still work while the destructor waits.
      executor.onMain([] {});
      finished = true;
    });
    while (!started) std::this_thread::yield();
  }
  EXPECT_TRUE(finished);
}

TEST(QtExecutor, MonotonicTimeOnlyMovesForward) {
  const QtExecutor executor;
  const double first = executor.monotonicNow();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(executor.monotonicNow(), first);
}

}  // namespace
