#pragma once

// A timing curve from (0, 0) to (1, 1) bent by two control points, as animation curves are
// given: for a progress x of 0 to 1 it answers the eased value y, which may leave 0 … 1 where a
// control point's y does.
class UnitBezier {
 public:
  constexpr UnitBezier(double x1, double y1, double x2, double y2)
      : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

  // x is limited to 0 … 1 first.
  double value(double x) const;

  static const UnitBezier easeInOut;
  static const UnitBezier easeIn;
  static const UnitBezier easeOut;
  // Draws back a little before it runs to the end: what folding items move along.
  static const UnitBezier fold;

 private:
  // The curve's parameter at which its x is `x`.
  double parameterAt(double x) const;

  double x1_, y1_, x2_, y2_;
};

inline constexpr UnitBezier UnitBezier::easeInOut{0.42, 0, 0.58, 1};
inline constexpr UnitBezier UnitBezier::easeIn{0.42, 0, 1, 1};
inline constexpr UnitBezier UnitBezier::easeOut{0, 0, 0.58, 1};
inline constexpr UnitBezier UnitBezier::fold{0.55, -0.15, 0.75, 0.4};
