#include <QPainterPath>

#include "Symbols/EyeAlmond.h"
#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// An eye's almond outline with its round pupil, open.
QPainterPath eye() {
  QPainterPath pupil;
  pupil.addEllipse(QPointF(10, 10), 2.9, 2.9);
  return strokedOutline(eyeAlmond(), 1.6).united(pupil).simplified();
}

}  // namespace SymbolDrawings
