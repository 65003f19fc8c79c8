#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// Two strokes crossing in the middle of the square.
QPainterPath xmark() {
  QPainterPath cross(QPointF(4.6, 4.6));
  cross.lineTo(15.4, 15.4);
  cross.moveTo(15.4, 4.6);
  cross.lineTo(4.6, 15.4);
  return strokedOutline(cross, 2.0);
}

}  // namespace SymbolDrawings
