/*
 * Converts seconds to whole units, catching NaN and huge values before the integer cast, which is
 * undefined for them.
 */
#include "SettingsWindow/ThresholdScale.h"

#include <cmath>
#include <limits>

namespace ThresholdScale {

std::int64_t units(double seconds, double unit, std::int64_t lower, std::int64_t upper) {
  // 5400 s in units of 3600 is 1.5, which becomes 2.
  const double rounded = std::round(seconds / unit);
  if (std::isnan(rounded)) return lower;
  if (rounded > std::numeric_limits<int>::max()) return upper;
  if (rounded < std::numeric_limits<int>::min()) return lower;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace ThresholdScale
