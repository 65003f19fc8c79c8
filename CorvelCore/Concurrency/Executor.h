#pragma once

#include <atomic>
#include <functional>
#include <memory>

// Where the store's work runs: the main thread, a background thread at one of two priorities,
// or the main thread after a delay on the monotonic clock. The application supplies the real
// one; tests drive a manual one step by step.
class Executor {
 public:
  enum class Priority { userInitiated, utility };
  using Task = std::function<void()>;

  // Stops a delayed task that has not run yet; safe from any thread, and after the task ran.
  class Cancellation {
   public:
    Cancellation() : cancelled_(std::make_shared<std::atomic<bool>>(false)) {}
    void cancel() const { cancelled_->store(true); }
    bool isCancelled() const { return cancelled_->load(); }

   private:
    std::shared_ptr<std::atomic<bool>> cancelled_;
  };

  virtual ~Executor() = default;

  virtual void onMain(Task task) = 0;
  virtual void inBackground(Priority priority, Task task) = 0;
  // The task runs on the main thread `seconds` from now unless the returned handle is cancelled.
  virtual Cancellation afterDelay(double seconds, Task task) = 0;
  // Seconds on the monotonic clock that `afterDelay` counts in; only differences mean anything.
  virtual double monotonicNow() const = 0;
};
