#include <QPainterPath>
#include <QTransform>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A pencil leaning from bottom left to top right: the outline of its body and sharpened tip,
// with the band that parts the eraser from the body.
QPainterPath pencil() {
  // Drawn lying along the x axis, then turned onto the diagonal.
  QPainterPath body(QPointF(-8.6, 0));
  body.lineTo(-5.0, -2.2);
  body.lineTo(7.6, -2.2);
  body.cubicTo(8.8, -2.2, 9.4, -1.2, 9.4, 0);
  body.cubicTo(9.4, 1.2, 8.8, 2.2, 7.6, 2.2);
  body.lineTo(-5.0, 2.2);
  body.closeSubpath();
  QPainterPath band(QPointF(5.2, -2.2));
  band.lineTo(5.2, 2.2);
  QPainterPath lead;
  lead.moveTo(-8.6, 0);
  lead.lineTo(-6.8, -1.1);
  lead.lineTo(-6.8, 1.1);
  lead.closeSubpath();
  const QPainterPath lying =
      strokedOutline(body, 1.5).united(strokedOutline(band, 1.3)).united(lead);
  QTransform turn;
  turn.translate(10, 10);
  turn.rotate(-45);
  return turn.map(lying).simplified();
}

}  // namespace SymbolDrawings
