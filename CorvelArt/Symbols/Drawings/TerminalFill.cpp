#include <QPainterPath>

#include "Paint/ContinuousRoundedRect.h"
#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A solid terminal window with its prompt, a chevron and a cursor line, cut out of it.
QPainterPath terminalFill() {
  const QPainterPath window = continuousRoundedRect(QRectF(1.5, 3, 17, 14), 3);
  QPainterPath chevron;
  chevron.moveTo(5.6, 7.4);
  chevron.lineTo(8.6, 10);
  chevron.lineTo(5.6, 12.6);
  QPainterPath cursor;
  cursor.moveTo(10.4, 13);
  cursor.lineTo(14.4, 13);
  return window.subtracted(strokedOutline(chevron, 1.7).united(strokedOutline(cursor, 1.7)));
}

}  // namespace SymbolDrawings
