/*
 * Reads tracks by a linear scan that relies on keys standing in rising time order.
 */
#include "Motion/Motion.h"

#include <cmath>
#include <numbers>

namespace Motion {

double value(double x, std::span<const Keyframe> track, bool eased) {
  if (track.empty()) return 0;
  if (x <= track.front().time) return track.front().value;
  for (std::size_t i = 1; i < track.size(); ++i) {
    const Keyframe& later = track[i];
    if (later.time < x) continue;
    const Keyframe& earlier = track[i - 1];
    double h = later.time > earlier.time ? (x - earlier.time) / (later.time - earlier.time) : 1;
    // Slows the blend at both keys: a quarter of the way, h = 0.25 becomes about 0.146.
    if (eased) h = (1 - std::cos(std::numbers::pi * h)) / 2;
    return earlier.value + (later.value - earlier.value) * h;
  }
  return track.back().value;
}

double phase(double t, double period) {
  const double cycles = t / period;
  // Floor rather than truncation keeps negative times in range: t = -1 with period 4 gives 0.75.
  return cycles - std::floor(cycles);
}

}  // namespace Motion
