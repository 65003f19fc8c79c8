#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"

// The core's points and rectangles as Qt's and back, in the same coordinates: nothing flipped,
// nothing rounded but where a name says so.
namespace QtGeometry {

inline QRectF toQt(const Rect& rect) {
  return {rect.minX(), rect.minY(), rect.width(), rect.height()};
}
inline QPointF toQt(Point point) { return {point.x, point.y}; }
inline Rect fromQt(const QRectF& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The smallest rectangle of whole pixels that holds the rectangle.
inline QRect alignedToQt(const Rect& rect) { return toQt(rect).toAlignedRect(); }

}  // namespace QtGeometry
