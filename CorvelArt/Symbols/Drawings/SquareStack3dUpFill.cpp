#include <QPainterPath>
#include <QPolygonF>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {
namespace {

// A square seen from above at an angle, centred at (10, y).
QPainterPath layer(double y) {
  QPainterPath made;
  made.addPolygon(QPolygonF({{1.5, y}, {10, y - 4.4}, {18.5, y}, {10, y + 4.4}, {1.5, y}}));
  made.closeSubpath();
  return made;
}

}  // namespace

// Three solid layers stacked upwards, each lower one showing only its front edge.
QPainterPath squareStack3dUpFill() {
  const QPainterPath top = layer(6.2);
  const QPainterPath middle = layer(9.8);
  const QPainterPath bottom = layer(13.4);
  // A clear gap round each layer over the one below it.
  const auto withGap = [](const QPainterPath& shape) {
    return shape.united(strokedOutline(shape, 2.6));
  };
  return top.united(middle.subtracted(withGap(top)))
      .united(bottom.subtracted(withGap(middle)))
      .simplified();
}

}  // namespace SymbolDrawings
