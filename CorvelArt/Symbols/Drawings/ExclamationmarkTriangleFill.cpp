#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A filled warning triangle with round corners, its exclamation mark cut out of it.
QPainterPath exclamationmarkTriangleFill() {
  QPainterPath edge(QPointF(10, 2.9));
  edge.lineTo(17.9, 16.7);
  edge.lineTo(2.1, 16.7);
  edge.closeSubpath();
  QPainterPath mark;
  mark.addRoundedRect(QRectF(9.0, 7.0, 2.0, 5.4), 1, 1);
  mark.addEllipse(QPointF(10, 14.4), 1.15, 1.15);
  return edge.united(strokedOutline(edge, 2.4)).subtracted(mark).simplified();
}

}  // namespace SymbolDrawings
