#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A note sheet outlined, with three lines of writing, the last one shorter.
QPainterPath noteText() {
  QPainterPath sheet;
  sheet.addRoundedRect(QRectF(2.6, 2.6, 14.8, 14.8), 2.6, 2.6);
  QPainterPath writing(QPointF(6.0, 7.2));
  writing.lineTo(14.0, 7.2);
  writing.moveTo(6.0, 10.4);
  writing.lineTo(14.0, 10.4);
  writing.moveTo(6.0, 13.6);
  writing.lineTo(10.8, 13.6);
  return strokedOutline(sheet, 1.5).united(strokedOutline(writing, 1.5)).simplified();
}

}  // namespace SymbolDrawings
