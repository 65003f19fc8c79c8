#pragma once

#include <optional>
#include <span>

#include "Drag/DragSample.h"
#include "Geometry/Rect.h"
#include "Geometry/Vector.h"

// The maths of carrying characters: who trails the grabbed one and by how long, the pointer's
// speed, the spring that tilts a character behind the motion, and the squash of its landing.
namespace DragMotion {

inline constexpr double maxTilt = 12;

struct Squash {
  double sx = 1;
  double sy = 1;

  bool operator==(const Squash&) const = default;
};

// Cell sizes between the two centres, across plus along, rounded halves away from zero; 0 for a
// cell without area.
int followOrder(const Rect& cell, const Rect& grabbed);

// Seconds a character of this order trails the grabbed one, at most 0.36.
double delay(int order);

// Points per second over the last 0.08 s up to `at`; (0, 0) without two samples apart in time
// within it.
Vector velocity(std::span<const DragSample> samples, double at);

// Degrees for a horizontal speed, limited to ±maxTilt.
double targetTilt(double vx);

// The spring's angle at `at` for a follower `delay` behind, replayed from the samples, so that any
// frame can be drawn on its own. After a drop at `droppedAt` it springs back to 0.
double tilt(std::span<const DragSample> samples, double at, double delay,
            std::optional<double> droppedAt);

// The squash at a landing's progress; none from 1 on.
Squash landing(double progress);

}  // namespace DragMotion
