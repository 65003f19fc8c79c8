/*
 * Traces a closed dome from three quadratic curves, ignoring the rectangle's height; the base sags
 * to y 114.5 at its middle.
 */
#include "Sheets/DomeBody.h"

QPainterPath DomeBody::path(const QRectF& rect) const {
  const double s = rect.width() / 140;
  const auto at = [&](double x, double y) { return rect.topLeft() + QPointF(x * s, y * s); };
  QPainterPath body;
  body.moveTo(at(22, 110));
  body.quadTo(at(14, 50), at(70, 44));
  body.quadTo(at(126, 50), at(118, 110));
  body.quadTo(at(70, 119), at(22, 110));
  body.closeSubpath();
  return body;
}
