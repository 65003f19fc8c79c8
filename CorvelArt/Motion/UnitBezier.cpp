#include "Motion/UnitBezier.h"

#include <algorithm>
#include <cmath>

namespace {

// One coordinate of the curve at parameter s, with its ends at 0 and 1.
double coordinate(double p1, double p2, double s) {
  const double inverse = 1 - s;
  return 3 * inverse * inverse * s * p1 + 3 * inverse * s * s * p2 + s * s * s;
}

double slope(double p1, double p2, double s) {
  const double inverse = 1 - s;
  return 3 * inverse * inverse * p1 + 6 * inverse * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

double UnitBezier::value(double x) const {
  x = std::clamp(x, 0.0, 1.0);
  // Newton's method from s = x converges in a few steps on gentle curves; bisection takes over
  // where the slope flattens out.
  double s = x;
  for (int step = 0; step < 8; ++step) {
    const double error = coordinate(x1, x2, s) - x;
    if (std::abs(error) < 1e-12) return coordinate(y1, y2, s);
    const double d = slope(x1, x2, s);
    if (std::abs(d) < 1e-9) break;
    s -= error / d;
    if (s < 0 || s > 1) break;
  }
  double low = 0;
  double high = 1;
  s = x;
  for (int step = 0; step < 64; ++step) {
    const double at = coordinate(x1, x2, s);
    if (std::abs(at - x) < 1e-12) break;
    (at < x ? low : high) = s;
    s = (low + high) / 2;
  }
  return coordinate(y1, y2, s);
}
