/*
 * Keeps the recent pointer samples of a drag and turns them into a pose for any asked time. While
 * carried, a pose combines lift, bob and tilt; after the drop it plays a short landing, then
 * becomes neutral. DragMotion supplies the delay, speed, tilt and squash.
 */
#include "Drag/CorvelDragState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Drag/DragMotion.h"
#include "Motion/Motion.h"

namespace {

// As long as the spring window in DragMotion.cpp; a shorter memory would cut its replay short.
constexpr double memory = 0.8;
constexpr double liftTime = 0.12;
constexpr double squashTime = 0.3;
constexpr double puffTime = 0.25;
constexpr double bobHeight = 2.5;
constexpr double bobPeriod = 0.28;
// Pointer speed in points per second from which the bob is full.
constexpr double fullBobSpeed = 900;

constexpr std::array<Keyframe, 2> liftIn = {{{0, 0}, {1, 1}}};
constexpr std::array<Keyframe, 2> stateReturn = {{{0, 0}, {1, 1}}};

}  // namespace

void CorvelDragState::record(const DragSample& sample) {
  samples.push_back(sample);
  const double oldestKept = sample.t - memory;
  // Relies on samples arriving in time order: everything before the first one kept is dropped.
  const auto firstKept = std::find_if(samples.begin(), samples.end(),
                                      [&](const DragSample& kept) { return kept.t >= oldestKept; });
  samples.erase(samples.begin(), firstKept);
}

CorvelDragState CorvelDragState::following(int followOrder) const {
  CorvelDragState copy = *this;
  copy.order = followOrder;
  return copy;
}

bool CorvelDragState::isAnimating(double t) const {
  return fixed || !droppedAt || t - *droppedAt <= settleTime;
}

DragPose CorvelDragState::pose(double t) const {
  if (fixed) return *fixed;
  const double behind = DragMotion::delay(order);
  // Needed after the drop too, since the landing fades this angle out.
  const double tilt = reduceMotion ? 0 : DragMotion::tilt(samples, t, behind, droppedAt);
  if (!droppedAt || t < *droppedAt) {
    // The lift answers the press at once; only the swing trails behind.
    const double lifted =
        Motion::value(std::clamp((t - startedAt) / liftTime, 0.0, 1.0), liftIn, true);
    // Negative is up. At 450 points per second the bob peaks at half height, -1.25, and it repeats
    // every 0.28 s.
    double bob = 0;
    if (!reduceMotion) {
      const double speed = DragMotion::velocity(samples, t - behind).length();
      bob = -bobHeight * std::min(speed / fullBobSpeed, 1.0) *
            std::abs(std::sin((t - behind) * std::numbers::pi / bobPeriod));
    }
    return {.carried = true,
            .tilt = tilt,
            .lift = 1 + 0.06 * lifted,
            .rise = 5 * lifted,
            .bob = bob,
            .stateMix = 0};
  }
  const double sinceDrop = t - *droppedAt;
  if (sinceDrop > settleTime) return {};
  // The parts end at different times: 0.2 s after the drop, the squash is two thirds done, the
  // puff 0.8 and the return to the state's pose half way through its time.
  const auto squash = DragMotion::landing(sinceDrop / squashTime);
  const double stateMix = Motion::value(sinceDrop / settleTime, stateReturn, true);
  // Fading the tilt leaves none when the neutral pose takes over, even if the spring still swings.
  return {.tilt = tilt * (1 - stateMix),
          .sx = squash.sx,
          .sy = squash.sy,
          .puff = std::min(sinceDrop / puffTime, 1.0),
          .stateMix = stateMix};
}
