/*
 * Draws the pointer as one path, filled and then rimmed, over a soft shadow. The path starts at
 * the origin, which is the tip.
 */
#include "Render/MarketingCursor.h"

#include <QPen>

#include "Paint/ShadowLayer.h"

QPainterPath MarketingCursor::arrow() {
  QPainterPath path(QPointF(0, 0));
  path.lineTo(0, 18);
  path.lineTo(4.4, 13.8);
  path.lineTo(7.6, 21);
  path.lineTo(10.6, 19.7);
  path.lineTo(7.5, 12.6);
  path.lineTo(13.2, 12.6);
  path.closeSubpath();
  return path;
}

void MarketingCursor::paint(QPainter& painter, const ArtEnvironment& environment) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Scaling about the origin keeps the tip in place while pressed.
  if (pressed) painter.scale(0.9, 0.9);
  const QPainterPath path = arrow();
  QPen rim(Qt::white, 1.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  rim.setMiterLimit(10);
  // The bounds start at −2 because half the rim, 0.7, falls outside the path.
  ShadowLayer::paint(
      painter, QRectF(-2, -2, 18, 26),
      [&](QPainter& layer) {
        layer.setRenderHint(QPainter::Antialiasing);
        layer.fillPath(path, Qt::black);
        layer.strokePath(path, rim);
      },
      QColor::fromRgbF(0, 0, 0, 0.25f), 1.5, QPointF(0, 1), environment.surface);
  painter.restore();
}
