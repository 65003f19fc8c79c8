#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A raised open hand: four fingers side by side over the palm, the thumb reaching out to the
// left, each finger parted from the next by a thin cut.
QPainterPath handRaisedFill() {
  QPainterPath palm;
  palm.addRoundedRect(QRectF(5.6, 8.4, 10.6, 10.0), 4.2, 4.2);
  QPainterPath hand = palm;
  const double tips[] = {4.0, 2.2, 2.8, 4.8};
  for (int i = 0; i < 4; ++i) {
    const double x = 6.9 + 2.7 * i;
    QPainterPath finger(QPointF(x, tips[i]));
    finger.lineTo(x, 11.5);
    hand = hand.united(strokedOutline(finger, 2.5));
  }
  QPainterPath thumb(QPointF(2.9, 9.6));
  thumb.lineTo(6.4, 14.2);
  hand = hand.united(strokedOutline(thumb, 2.6));
  for (int i = 0; i < 3; ++i) {
    const double x = 8.25 + 2.7 * i;
    QPainterPath cut(QPointF(x, 1.0));
    cut.lineTo(x, 9.4);
    hand = hand.subtracted(strokedOutline(cut, 0.3));
  }
  return hand.simplified();
}

}  // namespace SymbolDrawings
