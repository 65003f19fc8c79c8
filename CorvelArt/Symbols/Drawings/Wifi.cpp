#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// Three arcs over a dot, widening upwards like a fan.
QPainterPath wifi() {
  const QPointF hub(10, 15.6);
  QPainterPath arcs;
  for (const double radius : {4.6, 8.6, 12.6}) {
    const QRectF round(hub.x() - radius, hub.y() - radius, 2 * radius, 2 * radius);
    arcs.arcMoveTo(round, 48);
    arcs.arcTo(round, 48, 84);
  }
  QPainterPath dot;
  dot.addEllipse(hub, 1.7, 1.7);
  return strokedOutline(arcs, 2.0).united(dot).simplified();
}

}  // namespace SymbolDrawings
