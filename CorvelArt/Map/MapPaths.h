#pragma once

#include <string>

// The path texts the map builds while it paints, each number written by `Shapes::number`.
namespace MapPaths {

// The cross of a workshop window whose left edge is x.
std::string windowBars(double x);
// The workshop lamp shade hanging at x, a trapezoid narrower at its top.
std::string workshopLampShade(double x);
// A plaza pennant hanging from its anchor.
std::string pennant(double x, double y);
// The shade of a dorm lamp whose base has its left edge at x, in a rug row starting at y.
std::string dormLampShade(double x, double y);
// The two text lines on a paper sheet with its corner at (x, y).
std::string paperLines(double x, double y);

}  // namespace MapPaths
