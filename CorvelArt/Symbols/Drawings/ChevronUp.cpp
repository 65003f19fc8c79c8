#include <QPainterPath>
#include <QTransform>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/Symbols.h"

namespace SymbolDrawings {

// The down chevron turned over.
QPainterPath chevronUp() {
  return QTransform(1, 0, 0, -1, 0, Symbols::designSize).map(chevronDown());
}

}  // namespace SymbolDrawings
