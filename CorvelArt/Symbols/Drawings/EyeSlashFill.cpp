#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A filled eye with a clear ring round its pupil, struck through from top left to bottom right; the
// stroke is cut free of the eye by a gap on either side.
QPainterPath eyeSlashFill() {
  QPainterPath almond;
  almond.moveTo(1.2, 10);
  almond.cubicTo(3.8, 5.2, 6.8, 3.6, 10, 3.6);
  almond.cubicTo(13.2, 3.6, 16.2, 5.2, 18.8, 10);
  almond.cubicTo(16.2, 14.8, 13.2, 16.4, 10, 16.4);
  almond.cubicTo(6.8, 16.4, 3.8, 14.8, 1.2, 10);
  almond.closeSubpath();
  QPainterPath pupil;
  pupil.addEllipse(QPointF(10, 10), 2.6, 2.6);
  QPainterPath ring;
  ring.addEllipse(QPointF(10, 10), 4.2, 4.2);
  QPainterPath slash(QPointF(3.4, 2.6));
  slash.lineTo(16.6, 17.4);
  const QPainterPath eye = almond.subtracted(ring.subtracted(pupil));
  return eye.subtracted(strokedOutline(slash, 4.2)).united(strokedOutline(slash, 1.7)).simplified();
}

}  // namespace SymbolDrawings
