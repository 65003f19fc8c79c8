#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// "</>": two chevrons pointing outwards and a slash between them.
QPainterPath chevronLeftForwardslashChevronRight() {
  QPainterPath lines;
  lines.moveTo(6, 5.6);
  lines.lineTo(1.9, 10);
  lines.lineTo(6, 14.4);
  lines.moveTo(14, 5.6);
  lines.lineTo(18.1, 10);
  lines.lineTo(14, 14.4);
  lines.moveTo(11.6, 4.4);
  lines.lineTo(8.4, 15.6);
  return strokedOutline(lines, 1.8);
}

}  // namespace SymbolDrawings
