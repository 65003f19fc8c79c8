#include "Paint/ContinuousRoundedRect.h"

#include <algorithm>

QPainterPath continuousRoundedRect(const QRectF& rect, double radius) {
  const double clamped = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  // Circular corners: the smoother curve was not worth a second outline to keep in step.
  path.addRoundedRect(rect, clamped, clamped);
  return path;
}
