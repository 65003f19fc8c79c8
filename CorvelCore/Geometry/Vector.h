#pragma once

#include <cmath>

#include "Geometry/Point.h"

// A displacement in points, such as a drag offset.
struct Vector {
  double dx = 0;
  double dy = 0;

  double length() const { return std::hypot(dx, dy); }

  bool operator==(const Vector&) const = default;
};

constexpr Vector operator+(Vector a, Vector b) { return {a.dx + b.dx, a.dy + b.dy}; }

// The displacement that leads from `from` to `to`.
constexpr Vector operator-(Point to, Point from) { return {to.x - from.x, to.y - from.y}; }
