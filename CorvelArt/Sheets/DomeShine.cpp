/*
 * Traces one open quadratic curve, scaled by width exactly as the body is, so the two stay
 * aligned.
 */
#include "Sheets/DomeShine.h"

QPainterPath DomeShine::path(const QRectF& rect) const {
  const double s = rect.width() / 140;
  const auto at = [&](double x, double y) { return rect.topLeft() + QPointF(x * s, y * s); };
  QPainterPath shine;
  shine.moveTo(at(34, 72));
  shine.quadTo(at(38, 58), at(52, 53));
  return shine;
}
