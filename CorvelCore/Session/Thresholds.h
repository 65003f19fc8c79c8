#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// The user-adjustable times of the state rules, in seconds, and the auto-hide switch.
struct Thresholds {
  static constexpr std::string_view defaultsKey = "thresholds";
  // Stored times beyond 100 years either way are read as 100 years, so that whole-minute texts
  // made from them cannot overflow.
  static constexpr double readLimit = 3'153'600'000;

  double longRun = 1800;
  double drowsy = 600;
  double deepSleep = 86400;
  double autoHide = 604800;
  bool autoHideEnabled = false;

  bool operator==(const Thresholds&) const = default;
};

// {"autoHide":…,"autoHideEnabled":…,"deepSleep":…,"drowsy":…,"longRun":…}, always all five.
nlohmann::json toJson(const Thresholds& thresholds);

// Fails only for a value that is not an object. A time that is not a number takes its default,
// an "autoHideEnabled" that is not a Boolean is false.
std::optional<Thresholds> thresholdsFromJson(const nlohmann::json& value);
