#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"

namespace SymbolDrawings {

// A filled speech bubble with its tail at the lower left and an exclamation mark cut out of it.
QPainterPath exclamationmarkBubbleFill() {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(1.5, 2.5, 17, 12.5), 5, 5);
  QPainterPath tail(QPointF(4.5, 13));
  tail.lineTo(3.2, 18.2);
  tail.lineTo(9.5, 14.2);
  tail.closeSubpath();
  QPainterPath mark;
  mark.addRoundedRect(QRectF(9.0, 4.6, 2.0, 5.8), 1, 1);
  mark.addEllipse(QPointF(10, 12.4), 1.15, 1.15);
  return bubble.united(tail).subtracted(mark).simplified();
}

}  // namespace SymbolDrawings
