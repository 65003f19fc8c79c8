/*
 * Builds path command strings by adding fixed offsets to an anchor, so one outline can be placed
 * anywhere. The filled outlines close with Z, while the line marks are separate M…L strokes left
 * open.
 */
#include "Map/MapPaths.h"

#include "Shapes/Shapes.h"

namespace MapPaths {

using Shapes::number;

// The upright stands at half the 42-unit width: x = 10 gives a line at 31 from y 8 to 38, crossed
// at y 23 from 10 to 52.
std::string windowBars(double x) {
  return "M" + number(x + 21) + " 8L" + number(x + 21) + " 38M" + number(x) + " 23L" +
         number(x + 42) + " 23";
}

std::string workshopLampShade(double x) {
  return "M" + number(x - 6) + " 18L" + number(x + 6) + " 18L" + number(x + 3) + " 13L" +
         number(x - 3) + " 13Z";
}

std::string pennant(double x, double y) {
  return "M" + number(x) + " " + number(y) + "L" + number(x + 5) + " " + number(y + 9) + "L" +
         number(x + 10) + " " + number(y + 1) + "Z";
}

std::string dormLampShade(double x, double y) {
  return "M" + number(x + 2) + " " + number(y + 14) + "L" + number(x + 8) + " " + number(y + 14) +
         "L" + number(x + 6.5) + " " + number(y + 10) + "L" + number(x + 3.5) + " " +
         number(y + 10) + "Z";
}

std::string paperLines(double x, double y) {
  return "M" + number(x + 2) + " " + number(y + 3.5) + "L" + number(x + 7) + " " + number(y + 3.5) +
         "M" + number(x + 2) + " " + number(y + 7.5) + "L" + number(x + 7) + " " + number(y + 7.5);
}

}  // namespace MapPaths
