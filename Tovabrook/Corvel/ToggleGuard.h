#pragma once

#include <limits>

// One click toggles once: a toggle asked for within a quarter second of the last one is dropped,
// so that the paths one click may take can never both act. Times are monotonic seconds.
struct ToggleGuard {
  static constexpr double interval = 0.25;

  double lastToggle = -std::numeric_limits<double>::infinity();

  // True, noting the time, when more than the interval has passed since the last toggle.
  bool admit(double now);
};
