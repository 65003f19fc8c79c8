#pragma once

// A timing curve: the cubic Bézier from (0, 0) to (1, 1) through the control points (x1, y1) and
// (x2, y2), read as progress over time. x1 and x2 lie in 0 … 1, so the curve is a function of x.
struct UnitBezier {
  double x1 = 0;
  double y1 = 0;
  double x2 = 1;
  double y2 = 1;

  // The standard ease-in-out, ease-in and ease-out.
  static constexpr UnitBezier easeInOut() { return {0.42, 0, 0.58, 1}; }
  static constexpr UnitBezier easeIn() { return {0.42, 0, 1, 1}; }
  static constexpr UnitBezier easeOut() { return {0, 0, 0.58, 1}; }
  // Draws back a little below 0 before it runs to the end: what folding items move along.
  static constexpr UnitBezier fold() { return {0.55, -0.15, 0.75, 0.4}; }

  // The progress at time x; x is limited to 0 … 1 first.
  double value(double x) const;

  bool operator==(const UnitBezier&) const = default;
};
