/*
 * Stores the thresholds as one JSON object and reads them back key by key, so that one bad value
 * costs only itself. Limits are applied on reading, not on writing.
 */
#include "Session/Thresholds.h"

#include <algorithm>

#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"

namespace {

// Clamps at both ends: 4000000000 becomes 3153600000, while a small negative time such as -5 is
// kept.
std::optional<double> storedTime(const nlohmann::json& value) {
  const auto seconds = JSONFields::number(value);
  if (!seconds) return std::nullopt;
  return std::clamp(*seconds, -Thresholds::readLimit, Thresholds::readLimit);
}

}  // namespace

nlohmann::json toJson(const Thresholds& thresholds) {
  // Each element is a pair starting with a string, which makes the library build an object instead
  // of an array.
  return {{"longRun", thresholds.longRun},
          {"drowsy", thresholds.drowsy},
          {"deepSleep", thresholds.deepSleep},
          {"autoHide", thresholds.autoHide},
          {"autoHideEnabled", thresholds.autoHideEnabled}};
}

std::optional<Thresholds> thresholdsFromJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  JSONObjectReader read(value);
  // Supplies the fallbacks from the member initialisers, so a missing "drowsy" gives 600.
  const Thresholds defaults;
  return Thresholds{.longRun = read.lenient("longRun", storedTime, defaults.longRun),
                    .drowsy = read.lenient("drowsy", storedTime, defaults.drowsy),
                    .deepSleep = read.lenient("deepSleep", storedTime, defaults.deepSleep),
                    .autoHide = read.lenient("autoHide", storedTime, defaults.autoHide),
                    .autoHideEnabled = read.lenient("autoHideEnabled", JSONFields::boolean, false)};
}
