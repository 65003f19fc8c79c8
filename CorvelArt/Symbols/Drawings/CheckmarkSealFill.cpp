#include <cmath>
#include <numbers>

#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A seal with twelve rounded scallops round its edge and a check mark cut out of it.
QPainterPath checkmarkSealFill() {
  constexpr int scallops = 12;
  constexpr QPointF centre(10, 10);
  QPainterPath seal;
  seal.addEllipse(centre, 7.6, 7.6);
  for (int i = 0; i < scallops; ++i) {
    const double angle = 2 * std::numbers::pi * i / scallops;
    QPainterPath scallop;
    scallop.addEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * 7.3, 1.9, 1.9);
    seal = seal.united(scallop);
  }
  QPainterPath check(QPointF(6.5, 10.2));
  check.lineTo(9.0, 12.7);
  check.lineTo(13.6, 7.5);
  return seal.subtracted(strokedOutline(check, 1.8)).simplified();
}

}  // namespace SymbolDrawings
