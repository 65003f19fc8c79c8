#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A lens ring with its handle slanting down to the right.
QPainterPath magnifyingglass() {
  QPainterPath lens;
  lens.addEllipse(QPointF(8.3, 8.3), 5.6, 5.6);
  QPainterPath handle(QPointF(12.5, 12.5));
  handle.lineTo(17.4, 17.4);
  return strokedOutline(lens, 1.9).united(strokedOutline(handle, 2.4)).simplified();
}

}  // namespace SymbolDrawings
