#pragma once

#include <string_view>

// The user-adjustable times of the state rules, in seconds, and the auto-hide switch.
struct Thresholds {
  static constexpr std::string_view defaultsKey = "thresholds";

  double longRun = 1800;
  double drowsy = 600;
  double deepSleep = 86400;
  double autoHide = 604800;
  bool autoHideEnabled = false;

  bool operator==(const Thresholds&) const = default;
};
