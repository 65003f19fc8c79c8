/*
 * Works out an animation's value and end time from its start, its two values and its curve, timed
 * or spring.
 */
#include "Strip/Picture/StripTransition.h"

namespace {

// A spring counts as settled within a thousandth of its target.
constexpr double settledWithin = 1e-3;

}  // namespace

double StripTransition::end() const {
  if (const auto* timed = std::get_if<Timed>(&curve)) return start + timed->duration;
  return start + std::get<DampedSpring>(curve).settlingTime(settledWithin);
}

double StripTransition::value(double now) const {
  const double elapsed = now - start;
  if (elapsed <= 0) return from;
  // Lands exactly on `to`, which a settled spring only comes near. A zero duration also ends here,
  // before the division.
  if (now >= end()) return to;
  const double progress =
      std::holds_alternative<Timed>(curve)
          ? std::get<Timed>(curve).curve.value(elapsed / std::get<Timed>(curve).duration)
          : std::get<DampedSpring>(curve).value(elapsed);
  return from + (to - from) * progress;
}

bool StripTransition::isRunning(double now) const { return now < end(); }
