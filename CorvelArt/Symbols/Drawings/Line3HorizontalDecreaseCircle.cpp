#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A ring round three bars, each shorter than the one above: a filter.
QPainterPath line3HorizontalDecreaseCircle() {
  QPainterPath ring;
  ring.addEllipse(QPointF(10, 10), 8.3, 8.3);
  QPainterPath bars(QPointF(5.6, 7.0));
  bars.lineTo(14.4, 7.0);
  bars.moveTo(7.2, 10.2);
  bars.lineTo(12.8, 10.2);
  bars.moveTo(8.8, 13.4);
  bars.lineTo(11.2, 13.4);
  return strokedOutline(ring, 1.6).united(strokedOutline(bars, 1.6)).simplified();
}

}  // namespace SymbolDrawings
