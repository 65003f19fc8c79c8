/*
 * Moves the origin before scaling, so the offset is in target units: a 100 × 50 design in a 200 ×
 * 200 target doubles and moves down 50.
 */
#include "Map/ViewBox.h"

#include <algorithm>

void viewBox(QPainter& painter, const QSizeF& design, const QRectF& target) {
  const double scale = std::min(target.width() / design.width(), target.height() / design.height());
  painter.translate(target.left() + (target.width() - design.width() * scale) / 2,
                    target.top() + (target.height() - design.height() * scale) / 2);
  painter.scale(scale, scale);
}
