#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A battery lying down, its cap on the right, filled three quarters from the left.
QPainterPath battery75Percent() {
  QPainterPath shell;
  shell.addRoundedRect(QRectF(1.4, 5.9, 15.4, 8.2), 2.4, 2.4);
  QPainterPath cap;
  cap.addRoundedRect(QRectF(17.6, 8.2, 1.6, 3.6), 0.8, 0.8);
  QPainterPath charge;
  charge.addRoundedRect(QRectF(3.2, 7.7, 8.9, 4.6), 1.0, 1.0);
  return strokedOutline(shell, 1.2).united(cap).united(charge).simplified();
}

}  // namespace SymbolDrawings
