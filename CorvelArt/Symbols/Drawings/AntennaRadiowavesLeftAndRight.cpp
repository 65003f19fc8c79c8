#include <QPainterPath>
#include <QPolygonF>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {
namespace {

// The arc of a circle round the antenna's head, `span` degrees either side of `middle`.
QPainterPath wave(double radius, double middle, double span) {
  const QRectF circle(10 - radius, 8 - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  arc.arcMoveTo(circle, middle - span);
  arc.arcTo(circle, middle - span, 2 * span);
  return arc;
}

}  // namespace

// A mast with a round head, sending two waves out to each side.
QPainterPath antennaRadiowavesLeftAndRight() {
  QPainterPath head;
  head.addEllipse(QPointF(10, 8), 1.9, 1.9);
  QPainterPath mast;
  mast.addPolygon(QPolygonF({{9.1, 9.2}, {10.9, 9.2}, {12.2, 17.6}, {7.8, 17.6}, {9.1, 9.2}}));
  mast.closeSubpath();
  QPainterPath waves;
  for (const double middle : {0.0, 180.0}) {
    waves.addPath(wave(4.3, middle, 42));
    waves.addPath(wave(7.6, middle, 40));
  }
  return head.united(mast).united(strokedOutline(waves, 1.6)).simplified();
}

}  // namespace SymbolDrawings
