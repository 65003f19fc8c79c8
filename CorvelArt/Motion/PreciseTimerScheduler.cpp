/*
 * Pairs one single-shot timer with one stored callback, which arming replaces and cancelling
 * clears together.
 */
#include "Motion/PreciseTimerScheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>

PreciseTimerScheduler::PreciseTimerScheduler() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // The wake-up may arm the next one, which replaces this function.
    const auto wake = std::move(wake_);
    if (wake) wake();
  });
}

void PreciseTimerScheduler::wakeAfter(double seconds, std::function<void()> wake) {
  wake_ = std::move(wake);
  // Rounds to whole milliseconds, so 0.0167 s waits 17 ms; a negative wait becomes 0 and fires
  // from the event loop, not inside this call.
  const auto milliseconds = std::chrono::milliseconds(std::lround(std::max(seconds, 0.0) * 1000));
  timer_.start(milliseconds);
}

void PreciseTimerScheduler::cancel() {
  timer_.stop();
  wake_ = nullptr;
}
