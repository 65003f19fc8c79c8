#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A filled house: a body under a roof with eaves, and a door cut out at the bottom middle.
QPainterPath houseFill() {
  QPainterPath body;
  body.addRoundedRect(QRectF(4.2, 8.6, 11.6, 9.4), 1.2, 1.2);
  QPainterPath roof(QPointF(2.0, 10.0));
  roof.lineTo(10, 2.6);
  roof.lineTo(18.0, 10.0);
  QPainterPath gable(QPointF(4.2, 9.0));
  gable.lineTo(10, 3.6);
  gable.lineTo(15.8, 9.0);
  gable.closeSubpath();
  QPainterPath door;
  door.addRoundedRect(QRectF(8.3, 12.2, 3.4, 6.2), 0.8, 0.8);
  return body.united(gable).united(strokedOutline(roof, 2.0)).subtracted(door).simplified();
}

}  // namespace SymbolDrawings
