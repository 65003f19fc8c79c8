#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A bold "V" across the middle of the square.
QPainterPath chevronDown() {
  QPainterPath line(QPointF(4.5, 7.2));
  line.lineTo(10, 12.8);
  line.lineTo(15.5, 7.2);
  return strokedOutline(line, 2.4);
}

}  // namespace SymbolDrawings
