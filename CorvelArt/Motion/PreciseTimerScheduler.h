#pragma once

#include <functional>

#include <QTimer>

#include "Motion/TimelineScheduler.h"

// A single-shot precise timer on the thread that makes it.
class PreciseTimerScheduler : public TimelineScheduler {
 public:
  PreciseTimerScheduler();

  void wakeAfter(double seconds, std::function<void()> wake) override;
  void cancel() override;

 private:
  QTimer timer_;
  std::function<void()> wake_;
};
