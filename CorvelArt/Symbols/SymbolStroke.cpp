#include "Symbols/SymbolStroke.h"

#include "Paint/StrokeOutlines.h"

QPainterPath strokedOutline(const QPainterPath& line, double width) {
  // Simplified, so that the pieces of a drawing unite into one clean outline.
  return StrokeOutlines::outline(line, width).simplified();
}
