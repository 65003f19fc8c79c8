/*
 * Fills a rounded rectangle, then strokes its border over the fill.
 */
#include "Style/BorderedRoundedRect.h"

#include <QPainter>

#include "Paint/ContinuousRoundedRect.h"

void paintBorderedRoundedRect(QPainter& painter, const QRectF& bounds, double cornerRadius,
                              const QColor& fill, const QColor& border, double borderWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(continuousRoundedRect(bounds, cornerRadius), fill);
  // A border 2 wide on radius 8 runs 1 inside the bounds at radius 7, so its outer edge meets the
  // fill's.
  const double half = borderWidth / 2;
  painter.setPen(QPen(border, borderWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(
      continuousRoundedRect(bounds.adjusted(half, half, -half, -half), cornerRadius - half));
  painter.restore();
}
