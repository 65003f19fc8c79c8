/*
 * Works out one frame of a pick-up, carry and drop from its number, with no state kept between
 * calls. The loop has two halves of the same timing that differ in direction; within each, the
 * strip rests, is lifted at 0.5 s and dropped at 1.55 s. The drag record is rebuilt from the lift
 * for each frame.
 */
#include "Render/DragFrameState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double baseTime = 1000;
constexpr double secondHalf = 2.3;
constexpr double liftAfter = 0.5;
constexpr double moveTime = 0.8;
constexpr double holdTime = 0.25;
constexpr double travel = 125;
constexpr double arc = 26;
constexpr double sampleStep = 1.0 / 120;
// Sample times are whole steps from the lift, and the last one lands on the drop itself; the
// margin keeps it there against rounding.
constexpr double sampleMargin = 1e-9;

// Cubic ease-in-out, clamped to [0, 1].
double ease(double progress) {
  if (progress < 0) return 0;
  if (progress < 0.5) return 4 * progress * progress * progress;
  if (progress < 1) return 1 - std::pow(2 - 2 * progress, 3) / 2;
  return 1;
}

}  // namespace

namespace Marketing {

DragFrameState dragFrameState(int frame) {
  const double a = frame / 25.0;
  const double time = baseTime + a;
  const double phaseStart = a >= secondHalf ? secondHalf : 0;
  const double withinHalf = a - phaseStart;
  const double lift = baseTime + phaseStart + liftAfter;
  const double drop = lift + moveTime + holdTime;
  const double start = phaseStart > 0 ? travel : -travel;

  DragFrameState state;
  state.time = time;
  const double moved = ease((withinHalf - liftAfter) / moveTime);
  state.offset = {start * (1 - 2 * moved), arc * std::sin(std::numbers::pi * moved)};

  // The record outlasts the drop by the settle time, with `pressed` already false.
  if (withinHalf >= liftAfter && time <= drop + CorvelDragState::settleTime) {
    CorvelDragState drag(lift, false);
    // At frame 20 the lift was 0.3 s ago, so steps 0 to 36 are recorded.
    const double lastSample = std::min(drop, time) - lift + sampleMargin;
    for (int step = 0; step * sampleStep <= lastSample; ++step) {
      const double sinceLift = step * sampleStep;
      const double e = ease(sinceLift / moveTime);
      // The record's y has the opposite sign to the offset's, which grows down.
      drag.record({lift + sinceLift, start * (1 - 2 * e), -arc * std::sin(std::numbers::pi * e)});
    }
    if (time >= drop) drag.droppedAt = drop;
    state.drag = drag;
    state.pressed = time < drop;
    state.grabbed = true;
  }
  return state;
}

}  // namespace Marketing
