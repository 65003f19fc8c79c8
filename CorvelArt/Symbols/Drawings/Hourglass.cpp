#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// Two glass bulbs meeting at the waist between a bar at the top and one at the bottom.
QPainterPath hourglass() {
  QPainterPath bars(QPointF(4.2, 2.2));
  bars.lineTo(15.8, 2.2);
  bars.moveTo(4.2, 17.8);
  bars.lineTo(15.8, 17.8);
  QPainterPath glass(QPointF(5.6, 2.2));
  glass.cubicTo(5.6, 7.0, 8.8, 8.6, 8.8, 10);
  glass.cubicTo(8.8, 11.4, 5.6, 13.0, 5.6, 17.8);
  glass.moveTo(14.4, 2.2);
  glass.cubicTo(14.4, 7.0, 11.2, 8.6, 11.2, 10);
  glass.cubicTo(11.2, 11.4, 14.4, 13.0, 14.4, 17.8);
  QPainterPath sand(QPointF(7.2, 16.6));
  sand.quadTo(10, 13.2, 12.8, 16.6);
  sand.closeSubpath();
  return strokedOutline(bars, 1.8).united(strokedOutline(glass, 1.5)).united(sand).simplified();
}

}  // namespace SymbolDrawings
