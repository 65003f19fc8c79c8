#pragma once

#include <functional>

// Wakes a timeline once after a while; the seam through which tests step time without sleeping.
class TimelineScheduler {
 public:
  virtual ~TimelineScheduler() = default;

  // Calls `wake` once after `seconds`, in place of any wake-up still pending.
  virtual void wakeAfter(double seconds, std::function<void()> wake) = 0;
  // Drops the pending wake-up, if any.
  virtual void cancel() = 0;
};
