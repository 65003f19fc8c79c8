/*
 * Runs tasks on Qt's event loop and on two thread pools. Queued and delayed tasks are both bound
 * to context_, so they run on its thread and are dropped with it.
 */
#include "Platform/QtExecutor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include "Time/SteadySeconds.h"

QtExecutor::QtExecutor() { utility_.setThreadPriority(QThread::LowPriority); }

QtExecutor::~QtExecutor() {
  for (QThreadPool* pool : {&userInitiated_, &utility_}) {
    // Discards the tasks not yet started, so that the wait covers just the running ones.
    pool->clear();
    pool->waitForDone();
  }
}

void QtExecutor::onMain(Task task) {
  QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection);
}

void QtExecutor::inBackground(Priority priority, Task task) {
  QThreadPool& pool = priority == Priority::utility ? utility_ : userInitiated_;
  pool.start(std::move(task));
}

Executor::Cancellation QtExecutor::afterDelay(double seconds, Task task) {
  Cancellation cancellation;
  // Negative delays become 0, others round to the nearest millisecond: 0.0126 s gives 13.
  const auto milliseconds = static_cast<int>(std::lround(std::max(0.0, seconds) * 1000));
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &context_,
                     [cancellation, task = std::move(task)] {
                       if (!cancellation.isCancelled()) task();
                     });
  return cancellation;
}

double QtExecutor::monotonicNow() const { return SteadySeconds::now(); }
