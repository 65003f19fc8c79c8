#include <QPainterPath>

#include "Paint/ContinuousRoundedRect.h"
#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A window with its title bar standing in front of a second frame behind it, up and to the right.
QPainterPath macwindowOnRectangle() {
  const QRectF front(1.6, 6.8, 12.6, 10.6);
  const QPainterPath frontShape = continuousRoundedRect(front, 2.2);
  const QPainterPath back =
      strokedOutline(continuousRoundedRect(QRectF(5.8, 2.6, 12.6, 10.6), 2.2), 1.4);
  QPainterPath bar;
  bar.moveTo(front.left(), 10.2);
  bar.lineTo(front.right(), 10.2);
  const QPainterPath frontLines = strokedOutline(frontShape, 1.4).united(strokedOutline(bar, 1.2));
  // The frame behind is hidden where the window stands, with a thin gap round it.
  return back.subtracted(frontShape.united(strokedOutline(frontShape, 2.6)))
      .united(frontLines)
      .simplified();
}

}  // namespace SymbolDrawings
