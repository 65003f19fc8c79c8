/*
 * Computes carrying motion purely from its arguments, keeping nothing between calls. Speed comes
 * from the samples in a short window, sets a target tilt, and a spring replayed from rest chases
 * that target. The samples must be in time order, as the searches are binary.
 */
#include "Drag/DragMotion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Motion/Motion.h"

namespace DragMotion {
namespace {

constexpr double velocityWindow = 0.08;
constexpr double springWindow = 0.8;
constexpr double springStep = 1.0 / 120;
// Below the critical damping of 2 * sqrt(400) = 40, so the spring overshoots before it rests.
constexpr double springDamping = 18;
constexpr double springStiffness = 400;
// The spring may swing a little past the target's limit.
constexpr double tiltLimit = 1.15 * maxTilt;

constexpr std::array<Keyframe, 4> landingSx = {{{0, 1.1}, {0.4, 0.95}, {0.7, 1.02}, {1, 1}}};
constexpr std::array<Keyframe, 4> landingSy = {{{0, 0.9}, {0.4, 1.06}, {0.7, 0.99}, {1, 1}}};

// The first sample later than `time`.
std::span<const DragSample>::iterator firstAfter(std::span<const DragSample> samples, double time) {
  return std::upper_bound(samples.begin(), samples.end(), time,
                          [](double t, const DragSample& sample) { return t < sample.t; });
}

}  // namespace

int followOrder(const Rect& cell, const Rect& grabbed) {
  // Written as a negation so that a NaN size also gives 0.
  if (!(cell.width() > 0 && cell.height() > 0)) return 0;
  // With a 100 by 80 cell, 150 across and 80 along make 1.5 + 1 = 2.5, rounded to 3.
  const double cells = std::round(std::abs(cell.midX() - grabbed.midX()) / cell.width() +
                                  std::abs(cell.midY() - grabbed.midY()) / cell.height());
  // Converting NaN to int would be undefined.
  if (std::isnan(cells)) return 0;
  // A tiny cell can put the count beyond what an int holds.
  constexpr double most = std::numeric_limits<int>::max();
  return static_cast<int>(std::min(cells, most));
}

// Order 3 trails by 0.135 s; negative orders count as 0 and those above 8 as 8.
double delay(int order) { return std::clamp(order, 0, 8) * 0.045; }

Vector velocity(std::span<const DragSample> samples, double at) {
  const auto newestEnd = firstAfter(samples, at);
  const auto oldest = firstAfter(samples, at - velocityWindow);
  // Without this check, stepping back from newestEnd or reading oldest could leave the samples.
  if (newestEnd == samples.begin() || oldest == samples.end()) return {};
  const auto newest = newestEnd - 1;
  const double elapsed = newest->t - oldest->t;
  // Rejects a lone sample, an empty window with later samples after it, and equal times, which
  // would divide by zero.
  if (!(oldest < newest) || !(elapsed > 0)) return {};
  return {(newest->x - oldest->x) / elapsed, (newest->y - oldest->y) / elapsed};
}

// 400 points per second gives 6 degrees; the limit is reached at 800.
double targetTilt(double vx) { return std::clamp(vx * 0.015, -maxTilt, maxTilt); }

double tilt(std::span<const DragSample> samples, double at, double delay,
            std::optional<double> droppedAt) {
  if (samples.empty()) return 0;
  const double behind = at - delay;
  if (!(samples.front().t < behind)) return 0;
  double angle = 0;
  double speed = 0;
  // Fixed steps, about 96 for a full window, make the result independent of the frame rate.
  for (double f = std::max(samples.front().t, behind - springWindow); f < behind; f += springStep) {
    // The drop is compared with the follower's delayed time, so a trailing character swings on a
    // little longer.
    const double target = droppedAt && *droppedAt <= f ? 0 : targetTilt(velocity(samples, f).dx);
    // Speed is updated before the angle that uses it; the reverse order would feed energy into the
    // spring.
    speed += (-springDamping * speed + springStiffness * (target - angle)) * springStep;
    angle += speed * springStep;
  }
  return std::clamp(angle, -tiltLimit, tiltLimit);
}

Squash landing(double progress) {
  if (progress >= 1) return {};
  // Times before the landing count as its start, 1.1 wide and 0.9 high.
  const double p = std::max(progress, 0.0);
  return {Motion::value(p, landingSx, true), Motion::value(p, landingSy, true)};
}

}  // namespace DragMotion
