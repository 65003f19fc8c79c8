#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

namespace {

// A "Z" of three strokes with its top left corner at (x, y).
QPainterPath letterZ(double x, double y, double side, double width) {
  QPainterPath z;
  z.moveTo(x, y);
  z.lineTo(x + side, y);
  z.lineTo(x, y + side);
  z.lineTo(x + side, y + side);
  return strokedOutline(z, width);
}

}  // namespace

// A filled crescent low on the left, with two sleep letters rising to its top right.
QPainterPath moonZzzFill() {
  QPainterPath disc;
  disc.addEllipse(QPointF(8.4, 12.2), 6.6, 6.6);
  QPainterPath bite;
  bite.addEllipse(QPointF(12.6, 8.6), 5.6, 5.6);
  return disc.subtracted(bite)
      .united(letterZ(12.6, 2.4, 4.0, 1.5))
      .united(letterZ(16.0, 8.2, 2.6, 1.3));
}

}  // namespace SymbolDrawings
