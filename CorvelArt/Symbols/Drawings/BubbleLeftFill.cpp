#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A filled speech bubble with its tail at the bottom left.
QPainterPath bubbleLeftFill() {
  QPainterPath bubble;
  bubble.addEllipse(QPointF(10.4, 9.0), 8.2, 6.6);
  QPainterPath tail(QPointF(4.2, 12.0));
  tail.cubicTo(4.2, 14.6, 3.2, 16.4, 1.8, 17.6);
  tail.cubicTo(4.6, 17.6, 7.0, 16.4, 8.4, 14.8);
  tail.closeSubpath();
  return bubble.united(tail).simplified();
}

}  // namespace SymbolDrawings
