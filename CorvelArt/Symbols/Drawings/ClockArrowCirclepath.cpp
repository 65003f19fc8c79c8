#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A clock's hands inside a circle that is an arrow running backwards, its head at the upper left.
QPainterPath clockArrowCirclepath() {
  const QRectF round(2.4, 2.4, 15.2, 15.2);
  QPainterPath circle;
  circle.arcMoveTo(round, 150);
  circle.arcTo(round, 150, 300);
  QPainterPath head(QPointF(1.2, 4.4));
  head.lineTo(3.4, 6.6);
  head.lineTo(6.4, 5.4);
  QPainterPath hands(QPointF(10, 5.8));
  hands.lineTo(10, 10);
  hands.lineTo(13.0, 12.0);
  return strokedOutline(circle, 1.6)
      .united(strokedOutline(head, 1.6))
      .united(strokedOutline(hands, 1.6))
      .simplified();
}

}  // namespace SymbolDrawings
