#include <QPainterPath>

#include "Symbols/EyeAlmond.h"
#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// An eye's almond outline with its pupil, struck through from top left to bottom right; the
// stroke is cut free of the eye by a gap on either side.
QPainterPath eyeSlash() {
  QPainterPath pupil;
  pupil.addEllipse(QPointF(10, 10), 2.7, 2.7);
  QPainterPath slash;
  slash.moveTo(3.4, 2.6);
  slash.lineTo(16.6, 17.4);
  const QPainterPath eye = strokedOutline(eyeAlmond(), 1.6).united(pupil);
  return eye.subtracted(strokedOutline(slash, 4.2)).united(strokedOutline(slash, 1.6));
}

}  // namespace SymbolDrawings
