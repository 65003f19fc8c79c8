#include <QPainterPath>

#include "Paint/ContinuousRoundedRect.h"
#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A window's outline with its title bar and the three buttons in it.
QPainterPath macwindow() {
  QPainterPath bar;
  bar.moveTo(2.2, 7.4);
  bar.lineTo(17.8, 7.4);
  QPainterPath buttons;
  for (const double x : {5.0, 7.4, 9.8}) buttons.addEllipse(QPointF(x, 5.4), 0.85, 0.85);
  return strokedOutline(continuousRoundedRect(QRectF(2.2, 3.2, 15.6, 13.6), 2.6), 1.5)
      .united(strokedOutline(bar, 1.3))
      .united(buttons);
}

}  // namespace SymbolDrawings
