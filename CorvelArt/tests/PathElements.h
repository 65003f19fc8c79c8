/*
 * Flattens a QPainterPath into a vector of values and offers a builder for each element type, so a
 * test can write its expected path in the same form. GoogleTest finds PrintTo by
 * argument-dependent lookup, so it has to stay in PathElement's namespace.
 */
#pragma once

#include <ostream>
#include <vector>

#include <QPainterPath>

// A path's elements as plain values, so that tests compare whole paths and print what differs.
struct PathElement {
  QPainterPath::ElementType type;
  double x;
  double y;

  // Coordinates compare exactly, so points that come out of rounded arithmetic need a tolerance
  // instead.
  bool operator==(const PathElement&) const = default;
};

inline std::vector<PathElement> elementsOf(const QPainterPath& path) {
  std::vector<PathElement> elements;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    elements.push_back({element.type, element.x, element.y});
  }
  return elements;
}

inline PathElement moveTo(double x, double y) { return {QPainterPath::MoveToElement, x, y}; }
inline PathElement lineTo(double x, double y) { return {QPainterPath::LineToElement, x, y}; }
inline PathElement curveTo(double x, double y) { return {QPainterPath::CurveToElement, x, y}; }
// A cubic takes three elements: one curveTo for the first control point, then two curveData for
// the second control point and the end.
inline PathElement curveData(double x, double y) {
  return {QPainterPath::CurveToDataElement, x, y};
}

inline void PrintTo(const PathElement& element, std::ostream* out) {
  static constexpr const char* names[] = {"move", "line", "curve", "data"};
  *out << names[element.type] << "(" << element.x << ", " << element.y << ")";
}
