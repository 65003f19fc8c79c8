#include <QPainterPath>
#include <QTransform>

#include "Symbols/SymbolDrawings.h"

namespace SymbolDrawings {

// A wheel with eight square teeth round a round hole.
QPainterPath gearshape() {
  constexpr QPointF centre(10, 10);
  QPainterPath gear;
  gear.addEllipse(centre, 6.4, 6.4);
  QPainterPath tooth;
  tooth.addRoundedRect(QRectF(-1.55, -9.2, 3.1, 4.4), 0.7, 0.7);
  for (int i = 0; i < 8; ++i) {
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(45.0 * i);
    gear = gear.united(turn.map(tooth));
  }
  QPainterPath hole;
  hole.addEllipse(centre, 2.7, 2.7);
  return gear.subtracted(hole).simplified();
}

}  // namespace SymbolDrawings
