#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A ring with an arrow pointing down inside it.
QPainterPath arrowDownCircle() {
  QPainterPath ring;
  ring.addEllipse(QPointF(10, 10), 8.3, 8.3);
  QPainterPath arrow(QPointF(10, 5.4));
  arrow.lineTo(10, 14.2);
  arrow.moveTo(6.4, 10.8);
  arrow.lineTo(10, 14.4);
  arrow.lineTo(13.6, 10.8);
  return strokedOutline(ring, 1.6).united(strokedOutline(arrow, 1.7)).simplified();
}

}  // namespace SymbolDrawings
