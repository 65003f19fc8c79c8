#pragma once

#include <variant>

#include "Motion/DampedSpring.h"
#include "Motion/UnitBezier.h"

// One implicit animation of the strip's drawing: a value that moves from `from` to `to` along a
// curve, set when the value it watches flips and read at any art time.
struct StripTransition {
  struct Timed {
    UnitBezier curve;
    double duration = 0;
    bool operator==(const Timed&) const = default;
  };
  using Curve = std::variant<Timed, DampedSpring>;

  double start = 0;
  double from = 0;
  double to = 1;
  Curve curve = Timed{};

  static Timed easeOut(double duration) { return {UnitBezier::easeOut(), duration}; }
  static Timed easeIn(double duration) { return {UnitBezier::easeIn(), duration}; }

  // The value at art time `now`; `from` before the start, `to` once it has settled.
  double value(double now) const;
  // Whether the value still moves at `now`.
  bool isRunning(double now) const;
  double end() const;
};
