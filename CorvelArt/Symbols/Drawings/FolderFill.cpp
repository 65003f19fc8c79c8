#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"

namespace SymbolDrawings {

// A filled folder: a tab on the back's top left, and the front a little lower, so that a thin
// gap shows the back's edge above it.
QPainterPath folderFill() {
  QPainterPath back;
  back.moveTo(1.6, 5.4);
  back.cubicTo(1.6, 4.2, 2.4, 3.4, 3.6, 3.4);
  back.lineTo(7.2, 3.4);
  back.cubicTo(7.9, 3.4, 8.4, 3.6, 8.9, 4.1);
  back.lineTo(10.2, 5.4);
  back.lineTo(16.4, 5.4);
  back.cubicTo(17.6, 5.4, 18.4, 6.2, 18.4, 7.4);
  back.lineTo(18.4, 7.8);
  back.lineTo(1.6, 7.8);
  back.closeSubpath();
  QPainterPath front;
  front.addRoundedRect(QRectF(1.6, 9.0, 16.8, 8.0), 2.0, 2.0);
  return back.united(front).simplified();
}

}  // namespace SymbolDrawings
