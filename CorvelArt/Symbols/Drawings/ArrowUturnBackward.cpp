#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A line from the bottom that turns round on the right and comes back along the top, ending in
// a head that points left.
QPainterPath arrowUturnBackward() {
  QPainterPath line(QPointF(6.5, 16.2));
  line.lineTo(12.2, 16.2);
  line.arcTo(QRectF(7.8, 7.2, 9.0, 9.0), 270, 180);
  line.lineTo(3.8, 7.2);
  QPainterPath head(QPointF(7.6, 3.4));
  head.lineTo(3.8, 7.2);
  head.lineTo(7.6, 11.0);
  return strokedOutline(line, 2.0).united(strokedOutline(head, 2.0)).simplified();
}

}  // namespace SymbolDrawings
