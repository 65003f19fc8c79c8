#include <QPainterPath>

#include "Paint/ContinuousRoundedRect.h"
#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// The outline of a rounded square: an empty check box.
QPainterPath square() {
  return strokedOutline(continuousRoundedRect(QRectF(3, 3, 14, 14), 3.2), 1.6);
}

}  // namespace SymbolDrawings
