#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// An eye's almond outline with its pupil, struck through from top left to bottom right; the
// stroke is cut free of the eye by a gap on either side.
QPainterPath eyeSlash() {
  QPainterPath almond;
  almond.moveTo(1.8, 10);
  almond.cubicTo(4.2, 5.6, 7.0, 4.2, 10, 4.2);
  almond.cubicTo(13.0, 4.2, 15.8, 5.6, 18.2, 10);
  almond.cubicTo(15.8, 14.4, 13.0, 15.8, 10, 15.8);
  almond.cubicTo(7.0, 15.8, 4.2, 14.4, 1.8, 10);
  QPainterPath pupil;
  pupil.addEllipse(QPointF(10, 10), 2.7, 2.7);
  QPainterPath slash;
  slash.moveTo(3.4, 2.6);
  slash.lineTo(16.6, 17.4);
  const QPainterPath eye = strokedOutline(almond, 1.6).united(pupil);
  return eye.subtracted(strokedOutline(slash, 4.2)).united(strokedOutline(slash, 1.6));
}

}  // namespace SymbolDrawings
