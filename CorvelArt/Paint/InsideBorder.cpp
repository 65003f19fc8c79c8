/*
 * Draws borders and dots through one shared inset and pen, so the centred stroke reaches the
 * shape's edge without crossing it.
 */
#include "Paint/InsideBorder.h"

#include <QPainterPath>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/FlatPen.h"

namespace InsideBorder {
namespace {

QRectF inset(const QRectF& rect, double width) {
  const double half = width / 2;
  // A 20 wide rectangle with a border of 2 becomes 18 wide.
  return rect.adjusted(half, half, -half, -half);
}

}  // namespace

QPen pen(const QColor& colour, double width) { return flatPen(colour, width); }

void roundedRect(QPainter& painter, const QRectF& rect, double radius, const QColor& colour,
                 double width) {
  // The radius shrinks with the inset: 8 with a border of 2 strokes at 7.
  painter.strokePath(continuousRoundedRect(inset(rect, width), radius - width / 2),
                     pen(colour, width));
}

void dot(QPainter& painter, const QRectF& box, const QColor& fill,
         const std::optional<QColor>& border, double width) {
  QPainterPath circle;
  circle.addEllipse(box);
  painter.fillPath(circle, fill);
  if (!border) return;
  QPainterPath ring;
  ring.addEllipse(inset(box, width));
  painter.strokePath(ring, pen(*border, width));
}

}  // namespace InsideBorder
