#pragma once

#include <QObject>
#include <QThreadPool>

#include "Concurrency/Executor.h"

// The live executor: main-thread tasks through the Qt event loop, background tasks on two pools
// (the utility one at low thread priority), delays on precise single-shot timers, the steady
// clock as monotonic time. Queued and delayed tasks die with the executor. Destroying it waits
// for the background tasks that already run, since each may still post back through it; the
// running app's executor is never destroyed, so quitting never waits for a background task.
class QtExecutor : public Executor {
 public:
  QtExecutor();
  ~QtExecutor() override;
  QtExecutor(const QtExecutor&) = delete;
  QtExecutor& operator=(const QtExecutor&) = delete;

  void onMain(Task task) override;
  void inBackground(Priority priority, Task task) override;
  Cancellation afterDelay(double seconds, Task task) override;
  double monotonicNow() const override;

 private:
  // Lives on the main thread; what is queued to it runs there, and nothing after it is gone.
  QObject context_;
  QThreadPool userInitiated_;
  QThreadPool utility_;
};
