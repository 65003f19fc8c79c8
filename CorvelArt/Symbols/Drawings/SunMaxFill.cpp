#include <cmath>
#include <numbers>

#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A filled sun: a disc with eight short rays round it.
QPainterPath sunMaxFill() {
  QPainterPath sun;
  sun.addEllipse(QPointF(10, 10), 4.3, 4.3);
  QPainterPath rays;
  for (int i = 0; i < 8; ++i) {
    const double angle = i * std::numbers::pi / 4;
    const QPointF direction(std::cos(angle), std::sin(angle));
    rays.moveTo(QPointF(10, 10) + direction * 6.6);
    rays.lineTo(QPointF(10, 10) + direction * 8.6);
  }
  return sun.united(strokedOutline(rays, 1.7)).simplified();
}

}  // namespace SymbolDrawings
