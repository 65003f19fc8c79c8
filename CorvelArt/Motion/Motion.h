#pragma once

#include <span>

// One key of a track: a value at a time (most often a phase of 0 to 1).
struct Keyframe {
  double time = 0;
  double value = 0;
};

// The keyframe lookup every animation of the art reads its values with.
namespace Motion {

// The track's value at x, in its given order: an empty track gives 0, x before the first key or
// past the last gives that key's value, and between keys it interpolates, along a cosine when
// eased. At two keys of one time, exactly that time gives the first.
double value(double x, std::span<const Keyframe> track, bool eased);

// How far into its current cycle of `period` seconds the time `t` is, 0 to below 1.
double phase(double t, double period);

}  // namespace Motion
