#include "Motion/CalmSchedule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cycle = 4.2;
constexpr double fastFrom = 0.92;
constexpr double slowStep = 0.25;
constexpr double fastStep = 0.05;

}  // namespace

std::optional<double> CalmSchedule::next(double date) const {
  if (paused) return std::nullopt;
  const double phase = date / cycle - std::floor(date / cycle);
  if (phase >= fastFrom) return date + fastStep;
  const double untilFast = (fastFrom - phase) * cycle;
  // A remainder too small to be a step is the fast point itself, missed by rounding.
  return date + (untilFast > 0.000001 ? std::min(untilFast, slowStep) : fastStep);
}
