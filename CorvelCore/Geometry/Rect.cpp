#include "Geometry/Rect.h"

#include <algorithm>

Rect Rect::insetBy(double dx, double dy) const {
  if (isNull()) return null();
  const double width = size.width - 2 * dx;
  const double height = size.height - 2 * dy;
  if (width < 0 || height < 0) return null();
  return Rect(origin.x + dx, origin.y + dy, width, height);
}

Rect Rect::united(const Rect& other) const {
  if (isNull()) return other;
  if (other.isNull()) return *this;
  const double x = std::min(minX(), other.minX());
  const double y = std::min(minY(), other.minY());
  return Rect(x, y, std::max(maxX(), other.maxX()) - x, std::max(maxY(), other.maxY()) - y);
}
