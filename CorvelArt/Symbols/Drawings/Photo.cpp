#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A framed picture: a rounded frame holding a sun in its upper right and two hills below.
QPainterPath photo() {
  QPainterPath frame;
  frame.addRoundedRect(QRectF(2.2, 3.6, 15.6, 12.8), 2.4, 2.4);
  QPainterPath sun;
  sun.addEllipse(QPointF(13.4, 7.6), 1.6, 1.6);
  QPainterPath hills(QPointF(3.0, 15.6));
  hills.lineTo(7.6, 9.6);
  hills.lineTo(11.0, 13.4);
  hills.lineTo(12.8, 11.6);
  hills.lineTo(17.0, 15.6);
  hills.closeSubpath();
  return strokedOutline(frame, 1.6).united(sun).united(hills).simplified();
}

}  // namespace SymbolDrawings
