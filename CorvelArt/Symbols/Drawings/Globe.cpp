#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// A globe: its outline, the meridian as a narrow ellipse, the equator and two parallels.
QPainterPath globe() {
  QPainterPath lines;
  lines.addEllipse(QPointF(10, 10), 8.2, 8.2);
  lines.addEllipse(QPointF(10, 10), 3.6, 8.2);
  lines.moveTo(1.8, 10);
  lines.lineTo(18.2, 10);
  lines.moveTo(3.4, 5.6);
  lines.lineTo(16.6, 5.6);
  lines.moveTo(3.4, 14.4);
  lines.lineTo(16.6, 14.4);
  return strokedOutline(lines, 1.3).simplified();
}

}  // namespace SymbolDrawings
