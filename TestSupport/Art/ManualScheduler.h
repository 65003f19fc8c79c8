/*
 * Lets a test play the clock: wakeAfter notes the delay and stores the callback, replacing any
 * earlier one, and nothing runs until the test calls fire.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Motion/TimelineScheduler.h"

// Wake-ups that tests fire by hand, keeping every wait asked for.
class ManualScheduler : public TimelineScheduler {
 public:
  void wakeAfter(double seconds, std::function<void()> wake) override {
    requests.push_back(seconds);
    wake_ = std::move(wake);
  }
  void cancel() override { wake_ = nullptr; }

  bool armed() const { return static_cast<bool>(wake_); }
  void fire() {
    // Emptied before the call, because the wake may ask for another one, which clearing afterwards
    // would erase.
    auto wake = std::move(wake_);
    wake_ = nullptr;
    wake();
  }

  std::vector<double> requests;

 private:
  std::function<void()> wake_;
};
