#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A filled bin narrowing to its foot, with its lid and handle above; three cuts cut down it.
QPainterPath trashFill() {
  QPainterPath bin(QPointF(4.2, 6.4));
  bin.lineTo(15.8, 6.4);
  bin.lineTo(14.8, 17.0);
  bin.cubicTo(14.7, 17.9, 14.0, 18.4, 13.2, 18.4);
  bin.lineTo(6.8, 18.4);
  bin.cubicTo(6.0, 18.4, 5.3, 17.9, 5.2, 17.0);
  bin.closeSubpath();
  QPainterPath lid;
  lid.addRoundedRect(QRectF(2.6, 3.6, 14.8, 1.9), 0.9, 0.9);
  QPainterPath handle(QPointF(7.8, 3.8));
  handle.lineTo(7.8, 2.4);
  handle.lineTo(12.2, 2.4);
  handle.lineTo(12.2, 3.8);
  QPainterPath cuts(QPointF(7.9, 8.8));
  cuts.lineTo(8.2, 15.8);
  cuts.moveTo(10, 8.8);
  cuts.lineTo(10, 15.8);
  cuts.moveTo(12.1, 8.8);
  cuts.lineTo(11.8, 15.8);
  return bin.subtracted(strokedOutline(cuts, 1.0))
      .united(lid)
      .united(strokedOutline(handle, 1.2))
      .simplified();
}

}  // namespace SymbolDrawings
