/*
 * Prints geometry values for GoogleTest, with round brackets for points and angle brackets for
 * vectors.
 */
#pragma once

#include <ostream>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Size.h"
#include "Geometry/Vector.h"

// Readable failure messages for the geometry values.
inline void PrintTo(const Point& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Vector& v, std::ostream* out) {
  *out << "<" << v.dx << ", " << v.dy << ">";
}
inline void PrintTo(const Size& s, std::ostream* out) { *out << s.width << " x " << s.height; }
// Prints the minimum corner, then the size: corners (1, 2) and (4, 6) give (1, 2, 3, 4).
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.minX() << ", " << r.minY() << ", " << r.width() << ", " << r.height() << ")";
}
