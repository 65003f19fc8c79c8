#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// The outline of a warning triangle with round corners, an exclamation mark inside.
QPainterPath exclamationmarkTriangle() {
  QPainterPath edge(QPointF(10, 2.6));
  edge.lineTo(18.4, 17.2);
  edge.lineTo(1.6, 17.2);
  edge.closeSubpath();
  QPainterPath stem(QPointF(10, 7.6));
  stem.lineTo(10, 11.6);
  QPainterPath dot;
  dot.addEllipse(QPointF(10, 14.5), 1.1, 1.1);
  return strokedOutline(edge, 1.7).united(strokedOutline(stem, 2.0)).united(dot).simplified();
}

}  // namespace SymbolDrawings
