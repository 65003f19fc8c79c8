#pragma once

#include <limits>

#include "Geometry/Point.h"
#include "Geometry/Size.h"

// An axis-aligned rectangle: origin at its minimum corner, size never negative. The null
// rectangle stands for "no area at all" (the union of nothing); it is also empty.
struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point origin_, Size size_) : origin(origin_), size(size_) {}
  constexpr Rect(double x, double y, double width, double height)
      : origin{x, y}, size{width, height} {}

  static constexpr Rect null() {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return Rect(infinity, infinity, 0, 0);
  }

  constexpr bool isNull() const {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return origin.x == infinity || origin.y == infinity;
  }
  // Null, or without area (a NaN extent counts as none).
  constexpr bool isEmpty() const { return isNull() || !(size.width > 0 && size.height > 0); }

  constexpr double width() const { return size.width; }
  constexpr double height() const { return size.height; }
  constexpr double minX() const { return origin.x; }
  constexpr double midX() const { return origin.x + size.width / 2; }
  constexpr double maxX() const { return origin.x + size.width; }
  constexpr double minY() const { return origin.y; }
  constexpr double midY() const { return origin.y + size.height / 2; }
  constexpr double maxY() const { return origin.y + size.height; }
  constexpr Point centre() const { return {midX(), midY()}; }

  // Minimum edges belong to the rectangle, maximum edges do not.
  constexpr bool contains(Point point) const {
    return !isNull() && point.x >= minX() && point.x < maxX() && point.y >= minY() &&
           point.y < maxY();
  }

  // Every point of `other` lies inside or on the edges; nothing lies inside the null rectangle.
  constexpr bool contains(const Rect& other) const {
    return !isNull() && !other.isNull() && other.minX() >= minX() && other.maxX() <= maxX() &&
           other.minY() >= minY() && other.maxY() <= maxY();
  }

  // Moved by (dx, dy); the null rectangle stays null.
  Rect offsetBy(double dx, double dy) const;

  // Moved in by dx on the left and right and dy at the bottom and top; negative values grow it.
  // Shrinking past its size, or insetting the null rectangle, gives the null rectangle.
  Rect insetBy(double dx, double dy) const;

  // The smallest rectangle holding both; the null rectangle adds nothing.
  Rect united(const Rect& other) const;

  // The part both share, edges included; the null rectangle when they do not meet.
  Rect intersection(const Rect& other) const;

  // The smallest rectangle of whole points holding this one: minimum edges floored, maximum
  // edges ceiled.
  Rect integral() const;

  bool operator==(const Rect&) const = default;
};
