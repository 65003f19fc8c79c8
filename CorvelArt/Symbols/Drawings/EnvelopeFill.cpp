#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A filled envelope with its flap's fold cut out as a thin V.
QPainterPath envelopeFill() {
  QPainterPath body;
  body.addRoundedRect(QRectF(1.6, 4.2, 16.8, 11.6), 2.0, 2.0);
  QPainterPath fold(QPointF(2.6, 5.4));
  fold.lineTo(10, 11.0);
  fold.lineTo(17.4, 5.4);
  return body.subtracted(strokedOutline(fold, 1.2)).simplified();
}

}  // namespace SymbolDrawings
