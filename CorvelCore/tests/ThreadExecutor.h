#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "Concurrency/Executor.h"
#include "Time/SteadySeconds.h"

// An executor whose background tasks run, in order, on one real worker thread, while the test's
// own thread stands for the main thread: main-thread tasks wait until the test runs them.
// Delayed tasks never run; tests on it drive passes with tick().
class ThreadExecutor : public Executor {
 public:
  ThreadExecutor() : worker_([this] { work(); }) {}
  ~ThreadExecutor() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
  ThreadExecutor(const ThreadExecutor&) = delete;
  ThreadExecutor& operator=(const ThreadExecutor&) = delete;

  void onMain(Task task) override {
    {
      std::lock_guard lock(mutex_);
      main_.push_back(std::move(task));
    }
    changed_.notify_all();
  }
  void inBackground(Priority, Task task) override {
    {
      std::lock_guard lock(mutex_);
      background_.push_back(std::move(task));
    }
    changed_.notify_all();
  }
  Cancellation afterDelay(double, Task) override { return {}; }
  double monotonicNow() const override { return SteadySeconds::now(); }

  // Runs main-thread tasks as they arrive until `done` holds, and `meanwhile` over and over
  // while none is there, so that it races the worker. A run that hangs fails the test instead
  // of blocking it for good.
  void runUntil(const std::function<bool()>& done, const std::function<void()>& meanwhile = {}) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) {
        ADD_FAILURE() << "the main thread waited a minute for work";
        return;
      }
      if (meanwhile) meanwhile();
      Task task;
      {
        std::unique_lock lock(mutex_);
        const auto wait = meanwhile ? std::chrono::milliseconds(1) : std::chrono::milliseconds(100);
        if (!changed_.wait_for(lock, wait, [&] { return !main_.empty(); })) continue;
        task = std::move(main_.front());
        main_.pop_front();
      }
      task();
    }
  }

  bool isWorkerThread() const { return std::this_thread::get_id() == worker_.get_id(); }

 private:
  void work() {
    for (;;) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopping_ || !background_.empty(); });
        if (background_.empty()) return;
        task = std::move(background_.front());
        background_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> main_;
  std::deque<Task> background_;
  bool stopping_ = false;
  std::thread worker_;  // last: it starts once everything above exists
};
