#include <QPainterPath>
#include <QTransform>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A raised open hand leaning right, its four fingers and thumb as rounded bars on the palm,
// with two short strokes of motion beside the fingertips.
QPainterPath handWaveFill() {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(5.2, 8.4, 8.4, 9.2), 3.6, 3.6);
  const double tops[] = {3.4, 2.4, 3.0, 4.6};
  for (int finger = 0; finger < 4; ++finger) {
    QPainterPath bar;
    const double left = 5.2 + finger * 2.15;
    bar.addRoundedRect(QRectF(left, tops[finger], 1.9, 9.6 - tops[finger]), 0.95, 0.95);
    hand = hand.united(bar);
  }
  QPainterPath thumb(QPointF(6.2, 13.4));
  thumb.lineTo(3.4, 10.2);
  hand = hand.united(strokedOutline(thumb, 2.1));
  QTransform lean;
  lean.translate(9.4, 17.6);
  lean.rotate(18);
  lean.translate(-9.4, -17.6);
  QPainterPath drawing = lean.map(hand);
  QPainterPath inner(QPointF(15.6, 2.2));
  inner.quadTo(17.6, 3.4, 18.2, 5.6);
  QPainterPath outer(QPointF(16.6, 0.9));
  outer.quadTo(19.2, 2.3, 19.3, 4.0);
  drawing = drawing.united(strokedOutline(inner, 1.3)).united(strokedOutline(outer, 1.3));
  return drawing.simplified();
}

}  // namespace SymbolDrawings
