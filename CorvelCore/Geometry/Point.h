#pragma once

// A position in points. The axis convention (y up on screen, y down on the map) is the caller's.
struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};
