#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "Concurrency/Executor.h"

// An executor whose queues only move when its owner says so, on a virtual monotonic clock: for
// tests, and for models that are drawn but never run.
class ManualExecutor : public Executor {
 public:
  void onMain(Task task) override { main_.push_back(std::move(task)); }
  void inBackground(Priority priority, Task task) override {
    background_.push_back({priority, std::move(task)});
  }
  Cancellation afterDelay(double seconds, Task task) override {
    Cancellation cancellation;
    timers_.push_back({now_ + seconds, cancellation, std::move(task)});
    return cancellation;
  }
  double monotonicNow() const override { return now_; }

  // Runs every queued main-thread task, including those they queue.
  std::size_t runMain() {
    std::size_t ran = 0;
    while (!main_.empty()) {
      auto task = std::move(main_.front());
      main_.pop_front();
      task();
      ++ran;
    }
    return ran;
  }

  // Runs the oldest background task; false when there is none.
  bool runBackgroundOnce() {
    if (background_.empty()) return false;
    auto job = std::move(background_.front());
    background_.pop_front();
    lastPriority_ = job.priority;
    ++ran_[job.priority == Priority::utility];
    job.task();
    return true;
  }

  // Runs main and background tasks until both queues are empty; time stands still.
  void drain() {
    while (runMain() > 0 || runBackgroundOnce()) {
    }
  }

  // Moves the clock forward, running due timers in time order and draining after each.
  void advance(double seconds) {
    const double end = now_ + seconds;
    drain();
    for (;;) {
      std::size_t next = timers_.size();
      for (std::size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i].due <= end && (next == timers_.size() || timers_[i].due < timers_[next].due))
          next = i;
      if (next == timers_.size()) break;
      auto timer = std::move(timers_[next]);
      timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(next));
      now_ = timer.due;
      if (!timer.cancellation.isCancelled()) timer.task();
      drain();
    }
    now_ = end;
  }

  std::size_t pendingBackground() const { return background_.size(); }
  std::size_t pendingTimers() const {
    std::size_t live = 0;
    for (const auto& timer : timers_) live += timer.cancellation.isCancelled() ? 0 : 1;
    return live;
  }
  Priority lastBackgroundPriority() const { return lastPriority_; }
  std::size_t backgroundRuns(Priority priority) const {
    return ran_[priority == Priority::utility];
  }
  double now() const { return now_; }

 private:
  struct BackgroundJob {
    Priority priority;
    Task task;
  };
  struct Timer {
    double due;
    Cancellation cancellation;
    Task task;
  };
  std::deque<Task> main_;
  std::deque<BackgroundJob> background_;
  std::vector<Timer> timers_;
  double now_ = 0;
  std::size_t ran_[2] = {0, 0};
  Priority lastPriority_ = Priority::userInitiated;
};
