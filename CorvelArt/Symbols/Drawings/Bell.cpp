#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A bell: a dome flaring to a rim, a knob on top and the clapper showing below the rim.
QPainterPath bell() {
  QPainterPath dome(QPointF(3.2, 14.6));
  dome.cubicTo(4.6, 13.2, 5.0, 11.4, 5.0, 9.0);
  dome.cubicTo(5.0, 5.8, 7.2, 3.6, 10, 3.6);
  dome.cubicTo(12.8, 3.6, 15.0, 5.8, 15.0, 9.0);
  dome.cubicTo(15.0, 11.4, 15.4, 13.2, 16.8, 14.6);
  dome.closeSubpath();
  QPainterPath knob;
  knob.addEllipse(QPointF(10, 2.6), 1.2, 1.2);
  QPainterPath clapper;
  clapper.moveTo(7.8, 15.6);
  clapper.cubicTo(7.8, 17.0, 8.8, 17.9, 10, 17.9);
  clapper.cubicTo(11.2, 17.9, 12.2, 17.0, 12.2, 15.6);
  clapper.closeSubpath();
  return strokedOutline(dome, 1.6).united(knob).united(clapper).simplified();
}

}  // namespace SymbolDrawings
