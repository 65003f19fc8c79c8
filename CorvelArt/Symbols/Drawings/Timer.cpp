#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A stopwatch: a dial with a crown on top and one hand from the centre to the upper right.
QPainterPath timer() {
  QPainterPath dial;
  dial.addEllipse(QPointF(10, 11), 7.4, 7.4);
  QPainterPath crown(QPointF(8.0, 1.9));
  crown.lineTo(12.0, 1.9);
  crown.moveTo(10, 1.9);
  crown.lineTo(10, 3.6);
  QPainterPath hand(QPointF(10, 11));
  hand.lineTo(12.9, 7.4);
  QPainterPath hub;
  hub.addEllipse(QPointF(10, 11), 1.3, 1.3);
  return strokedOutline(dial, 1.6)
      .united(strokedOutline(crown, 1.6))
      .united(strokedOutline(hand, 1.6))
      .united(hub)
      .simplified();
}

}  // namespace SymbolDrawings
