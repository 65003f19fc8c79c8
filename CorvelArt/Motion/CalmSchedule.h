#pragma once

#include <optional>

// When a calm drawing updates: four times a second for the first 92 % of every 4.2 s cycle, once
// exactly on the 92 % point, then twenty times a second through the blink that ends the cycle.
struct CalmSchedule {
  bool paused = false;

  // The update after the one at `date` (art time); none when paused, whose schedule is its
  // start date alone.
  std::optional<double> next(double date) const;

  bool operator==(const CalmSchedule&) const = default;
};
