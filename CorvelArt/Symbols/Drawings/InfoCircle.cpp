#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {
namespace {

// The letter "i": a dot over a stem with a foot.
QPainterPath letterI() {
  QPainterPath dot;
  dot.addEllipse(QPointF(10, 6.2), 1.25, 1.25);
  QPainterPath stem(QPointF(8.4, 9.0));
  stem.lineTo(10, 9.0);
  stem.lineTo(10, 14.4);
  stem.moveTo(8.2, 14.4);
  stem.lineTo(11.8, 14.4);
  return strokedOutline(stem, 1.7).united(dot);
}

}  // namespace

// A ring with the letter "i" inside.
QPainterPath infoCircle() {
  QPainterPath ring;
  ring.addEllipse(QPointF(10, 10), 8.3, 8.3);
  return strokedOutline(ring, 1.6).united(letterI()).simplified();
}

// A filled disc with the letter "i" cut out of it.
QPainterPath infoCircleFill() {
  QPainterPath disc;
  disc.addEllipse(QPointF(10, 10), 9.1, 9.1);
  return disc.subtracted(letterI()).simplified();
}

}  // namespace SymbolDrawings
