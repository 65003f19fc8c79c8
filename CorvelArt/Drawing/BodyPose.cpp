/*
 * Turns a state and an art time into an offset, scale and turn of the body. BodyPose::of picks one
 * motion per kind, and each motion reduces the time to a phase of its period and reads its
 * keyframes, or a sine for the shake, at that phase. Nothing is carried from frame to frame.
 * BodyPose::period makes the same choice and has to name the period that the chosen motion runs
 * on.
 */
#include "Drawing/BodyPose.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "Motion/Motion.h"

namespace {

using Kind = CorvelState::Kind;

double eased(double phase, std::span<const Keyframe> track) {
  return Motion::value(phase, track, true);
}

// At the full breath the body is 3 % wider and 3.5 % flatter.
constexpr double breathWidening = 0.03;
constexpr double breathFlattening = 0.035;

// The seconds each pose's motion takes to come round.
constexpr double shakePeriod = 1.6;
constexpr double hopPeriod = 1.25;
constexpr double lookAroundPeriod = 2.4;
constexpr double swayPeriod = 2.6;
constexpr double nodPeriod = 3.2;

double breathingPeriod(const CorvelState& state) {
  return state.kind() == Kind::deepSleep ? 4.6 : 3.6;
}

BodyPose breathing(const CorvelState& state, double t) {
  return BodyPose::breath(BodyPose::breathDepth(state, t));
}

// A damped shake in the first 35 % of each period.
BodyPose shake(double t) {
  // The shake takes 0.56 of the 1.6 seconds, and the rest pose fills the remainder. Within it u
  // runs from 0 to 1 through six full swings, and the factor 1 - u brings them to zero at the end,
  // so the body doesn't jump into rest. At u = 1/24 the sine is 1 and a is about 0.96, which gives
  // a dx of about 1.34 and a turn of about 1.15 degrees.
  const double p = Motion::phase(t, shakePeriod);
  if (p >= 0.35) return {};
  const double u = p / 0.35;
  const double a = (1 - u) * std::sin(12 * std::numbers::pi * u);
  return {.dx = 1.4 * a, .rot = 1.2 * a};
}

BodyPose hop(double t) {
  // Entry i of every array belongs to time at[i], so a key added to one must be added to all. The
  // body squashes at 0.08, is 16 units up at 0.22 (y grows down, so up is negative), lands
  // squashed at 0.36, makes a smaller hop of 5 at 0.44 and stands still from 0.55 on.
  static constexpr std::array<double, 7> at = {0, 0.08, 0.22, 0.36, 0.44, 0.55, 1};
  static constexpr std::array<double, 7> dy = {0, 0, -16, 0, -5, 0, 0};
  static constexpr std::array<double, 7> sx = {1, 1.08, 0.94, 1.06, 1, 1, 1};
  static constexpr std::array<double, 7> sy = {1, 0.9, 1.06, 0.93, 1, 1, 1};
  static constexpr std::array<double, 7> rot = {0, 0, -3, 0, 2, 0, 0};
  const auto track = [](const std::array<double, 7>& values) {
    std::array<Keyframe, 7> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = {at[i], values[i]};
    return keys;
  };
  // The tracks are put together on the first call and reused by later ones.
  static const std::array<Keyframe, 7> dyTrack = track(dy);
  static const std::array<Keyframe, 7> sxTrack = track(sx);
  static const std::array<Keyframe, 7> syTrack = track(sy);
  static const std::array<Keyframe, 7> rotTrack = track(rot);
  const double p = Motion::phase(t, hopPeriod);
  return {.dy = eased(p, dyTrack),
          .sx = eased(p, sxTrack),
          .sy = eased(p, syTrack),
          .rot = eased(p, rotTrack)};
}

// A bounce: up at mid-cycle, squashed at the bottom.
struct Bounce {
  double period;
  std::array<Keyframe, 3> dy;
  std::array<Keyframe, 3> sx;
  std::array<Keyframe, 3> sy;

  BodyPose at(double t) const {
    const double p = Motion::phase(t, period);
    return {.dy = eased(p, dy), .sx = eased(p, sx), .sy = eased(p, sy)};
  }
};

// In both bounces the first and last keys hold equal values, so the cycle repeats without a jump.
// This one rises 2.5 units in 0.9 s, while the working one rises 5 in 0.52 s.
constexpr Bounce longRunning = {0.9,
                                {{{0, 0}, {0.5, -2.5}, {1, 0}}},
                                {{{0, 1.02}, {0.5, 0.99}, {1, 1.02}}},
                                {{{0, 0.98}, {0.5, 1.01}, {1, 0.98}}}};
constexpr Bounce working = {0.52,
                            {{{0, 0}, {0.5, -5}, {1, 0}}},
                            {{{0, 1.03}, {0.5, 0.98}, {1, 1.03}}},
                            {{{0, 0.97}, {0.5, 1.02}, {1, 0.97}}}};

// Tilts to +5 degrees, holds, swings to -5, holds and comes back.
BodyPose lookAround(double t) {
  // FaceDrawing::glance has the same keys and the same 2.4 s period, so body and eyes turn
  // together when given the same time; a change to one alone puts them out of step.
  static constexpr std::array<Keyframe, 6> track = {
      {{0, 0}, {0.12, -1}, {0.42, -1}, {0.58, 1}, {0.88, 1}, {1, 0}}};
  return {.rot = -5 * eased(Motion::phase(t, lookAroundPeriod), track)};
}

BodyPose sway(double t) {
  static constexpr std::array<Keyframe, 3> track = {{{0, -4}, {0.5, 4}, {1, -4}}};
  return {.rot = eased(Motion::phase(t, swayPeriod), track)};
}

// Nodding off.
BodyPose nod(double t) {
  static constexpr std::array<Keyframe, 5> track = {
      {{0, 0}, {0.35, 0}, {0.55, 1}, {0.75, 1}, {1, 0}}};
  // One value drives both the sinking and the tilt, so they stay in step: from 1.76 s to 2.4 s it
  // is held at 1, with the body 2 units down and turned 5 degrees.
  const double v = eased(Motion::phase(t, nodPeriod), track);
  return {.dy = 2 * v, .rot = 5 * v};
}

}  // namespace

BodyPose BodyPose::of(const CorvelState& state, double t, bool calm) {
  // Calm is tested before the kind, here and in period alike, so both settle on breathing.
  if (calm) return breathing(state, t);
  switch (state.kind()) {
    case Kind::trouble:
      return shake(t);
    case Kind::needsAttention:
      return hop(t);
    case Kind::longRunning:
      return longRunning.at(t);
    case Kind::working:
      return working.at(t);
    case Kind::newFriend:
      return lookAround(t);
    case Kind::done:
      return sway(t);
    case Kind::drowsy:
      return nod(t);
    case Kind::scheduled:
    case Kind::asleep:
    case Kind::deepSleep:
    case Kind::unknown:
      return breathing(state, t);
  }
  // Reached only by a value outside the listed kinds, which gets the rest pose.
  return {};
}

double BodyPose::breathDepth(const CorvelState& state, double t) {
  static constexpr std::array<Keyframe, 3> depth = {{{0, 0}, {0.5, 1}, {1, 0}}};
  return eased(Motion::phase(t, breathingPeriod(state)), depth);
}

BodyPose BodyPose::breath(double depth) {
  // A depth of 0.5 gives a width of 1.015 and a height of 0.9825. The depth isn't clamped here.
  return {.sx = 1 + breathWidening * depth, .sy = 1 - breathFlattening * depth};
}

double BodyPose::period(const CorvelState& state, bool calm) {
  if (calm) return breathingPeriod(state);
  switch (state.kind()) {
    case Kind::trouble:
      return shakePeriod;
    case Kind::needsAttention:
      return hopPeriod;
    case Kind::longRunning:
      return longRunning.period;
    case Kind::working:
      return working.period;
    case Kind::newFriend:
      return lookAroundPeriod;
    case Kind::done:
      return swayPeriod;
    case Kind::drowsy:
      return nodPeriod;
    case Kind::scheduled:
    case Kind::asleep:
    case Kind::deepSleep:
    case Kind::unknown:
      return breathingPeriod(state);
  }
  return breathingPeriod(state);
}
