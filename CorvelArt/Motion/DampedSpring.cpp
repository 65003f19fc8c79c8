/*
 * Evaluates the spring directly from the elapsed time, with one formula for each range of damping,
 * so frames may be skipped or repeated without drift.
 */
#include "Motion/DampedSpring.h"

#include <cmath>
#include <numbers>

namespace {

double naturalFrequency(double response) { return 2 * std::numbers::pi / response; }

}  // namespace

double DampedSpring::value(double t) const {
  if (t <= 0) return 0;
  const double w0 = naturalFrequency(response);
  const double zeta = damping;
  if (zeta < 1) {
    const double wd = w0 * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * w0 * t) * (std::cos(wd * t) + zeta * w0 / wd * std::sin(wd * t));
  }
  // Needs its own case: at ζ = 1 both other formulas would divide by zero, through `wd` or `fast -
  // slow`.
  if (zeta == 1) return 1 - std::exp(-w0 * t) * (1 + w0 * t);
  // Overdamped: two decaying modes whose sum starts at 1 with no speed.
  const double root = w0 * std::sqrt(zeta * zeta - 1);
  const double slow = -zeta * w0 + root;
  const double fast = -zeta * w0 - root;
  return 1 - (fast * std::exp(slow * t) - slow * std::exp(fast * t)) / (fast - slow);
}

double DampedSpring::settlingTime(double epsilon) const {
  // Needs ζ above 0 and below 1, where the envelope's root and the division are defined.
  const double zeta = damping;
  return -std::log(epsilon * std::sqrt(1 - zeta * zeta)) / (zeta * naturalFrequency(response));
}
