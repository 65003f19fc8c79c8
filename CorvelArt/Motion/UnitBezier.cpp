#include "Motion/UnitBezier.h"

#include <algorithm>
#include <cmath>

namespace {

// One coordinate of the cubic with end points 0 and 1 at parameter t.
double coordinate(double t, double c1, double c2) {
  const double u = 1 - t;
  return 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t;
}

double slope(double t, double c1, double c2) {
  const double u = 1 - t;
  return 3 * u * u * c1 + 6 * u * t * (c2 - c1) + 3 * t * t * (1 - c2);
}

}  // namespace

double UnitBezier::parameterAt(double x) const {
  constexpr double tolerance = 1e-9;
  // Newton's method converges in a few steps where the slope is fair...
  double t = x;
  for (int i = 0; i < 8; ++i) {
    const double error = coordinate(t, x1_, x2_) - x;
    if (std::abs(error) < tolerance) return t;
    const double d = slope(t, x1_, x2_);
    if (std::abs(d) < 1e-6) break;
    t -= error / d;
  }
  // ...and halving always does, since x grows with t for control x within 0 … 1.
  double low = 0;
  double high = 1;
  t = x;
  while (high - low > tolerance) {
    if (coordinate(t, x1_, x2_) < x)
      low = t;
    else
      high = t;
    t = (low + high) / 2;
  }
  return t;
}

double UnitBezier::value(double x) const {
  const double clamped = std::clamp(x, 0.0, 1.0);
  return coordinate(parameterAt(clamped), y1_, y2_);
}
