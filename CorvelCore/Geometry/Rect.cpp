#include "Geometry/Rect.h"

#include <algorithm>
#include <cmath>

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

Rect Rect::offsetBy(double dx, double dy) const {
  if (isNull()) return null();
  return Rect(origin.x + dx, origin.y + dy, size.width, size.height);
}

Rect Rect::intersection(const Rect& other) const {
  if (isNull() || other.isNull()) return null();
  const double x = std::max(minX(), other.minX());
  const double y = std::max(minY(), other.minY());
  const double right = std::min(maxX(), other.maxX());
  const double top = std::min(maxY(), other.maxY());
  if (!(right >= x && top >= y)) return null();
  return Rect(x, y, right - x, top - y);
}

Rect Rect::integral() const {
  if (isNull()) return null();
  const double x = std::floor(minX());
  const double y = std::floor(minY());
  return Rect(x, y, std::ceil(maxX()) - x, std::ceil(maxY()) - y);
}
