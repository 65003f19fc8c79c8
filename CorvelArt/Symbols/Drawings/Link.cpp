#include <QPainterPath>
#include <QTransform>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// Two chain links side by side along the diagonal, each a stadium whose ends overlap the other.
QPainterPath link() {
  QPainterPath links;
  links.addRoundedRect(QRectF(-8.2, -2.6, 9.4, 5.2), 2.6, 2.6);
  links.addRoundedRect(QRectF(-1.2, -2.6, 9.4, 5.2), 2.6, 2.6);
  QTransform turn;
  turn.translate(10, 10);
  turn.rotate(-45);
  return strokedOutline(turn.map(links), 1.7).simplified();
}

}  // namespace SymbolDrawings
