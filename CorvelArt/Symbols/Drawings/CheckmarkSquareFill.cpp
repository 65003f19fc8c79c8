#include <QPainterPath>

#include "Paint/ContinuousRoundedRect.h"
#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A solid rounded square with a check mark cut out of it: a ticked check box.
QPainterPath checkmarkSquareFill() {
  const QPainterPath box = continuousRoundedRect(QRectF(2.2, 2.2, 15.6, 15.6), 3.6);
  QPainterPath check;
  check.moveTo(6.2, 10.2);
  check.lineTo(8.9, 12.9);
  check.lineTo(13.9, 7.1);
  return box.subtracted(strokedOutline(check, 2));
}

}  // namespace SymbolDrawings
