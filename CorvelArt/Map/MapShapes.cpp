/*
 * Starts its paths from one empty path set to the winding rule, because a new QPainterPath fills
 * odd-even and would leave gaps where marks overlap. `rounded` takes its path from
 * `continuousRoundedRect` instead, which sets the same rule itself.
 */
#include "Map/MapShapes.h"

#include "Paint/ContinuousRoundedRect.h"

namespace MapShapes {

QPainterPath gathered() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath rect(const QRectF& rect) {
  QPainterPath path = gathered();
  path.addRect(rect);
  return path;
}

QPainterPath rects(std::initializer_list<QRectF> rects) {
  QPainterPath path = gathered();
  for (const QRectF& each : rects) path.addRect(each);
  return path;
}

QPainterPath rounded(const QRectF& rect, double radius) {
  return continuousRoundedRect(rect, radius);
}

QPainterPath ellipse(const QRectF& box) {
  QPainterPath path = gathered();
  path.addEllipse(box);
  return path;
}

QPainterPath circle(QPointF centre, double radius) {
  QPainterPath path = gathered();
  path.addEllipse(centre, radius, radius);
  return path;
}

}  // namespace MapShapes
