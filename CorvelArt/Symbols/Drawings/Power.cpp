#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A ring open at the top with a bar standing in the opening.
QPainterPath power() {
  const QRectF round(3.0, 3.8, 14.0, 14.0);
  QPainterPath ring;
  ring.arcMoveTo(round, 125);
  ring.arcTo(round, 125, 290);
  QPainterPath bar(QPointF(10, 2.2));
  bar.lineTo(10, 9.6);
  return strokedOutline(ring, 1.8).united(strokedOutline(bar, 1.8)).simplified();
}

}  // namespace SymbolDrawings
