#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A ring with a question mark inside: a hook ending in a short stem, and a dot below.
QPainterPath questionmarkCircle() {
  QPainterPath ring;
  ring.addEllipse(QPointF(10, 10), 8.6, 8.6);
  QPainterPath hook;
  hook.moveTo(7.3, 7.7);
  hook.cubicTo(7.3, 5.9, 8.6, 4.9, 10.1, 4.9);
  hook.cubicTo(11.7, 4.9, 12.9, 5.9, 12.9, 7.4);
  hook.cubicTo(12.9, 8.7, 12.0, 9.3, 11.1, 9.9);
  hook.cubicTo(10.4, 10.4, 10.0, 10.9, 10.0, 11.8);
  QPainterPath dot;
  dot.addEllipse(QPointF(10, 14.8), 1.15, 1.15);
  return strokedOutline(ring, 1.5).united(strokedOutline(hook, 1.7)).united(dot);
}

}  // namespace SymbolDrawings
