#include "Render/MockSymbol.h"

#include <utility>

#include "Symbols/Symbols.h"

namespace MockSymbol {

namespace {

// The symbols' outlines fill their design square, so a square a little larger than the font's
// size stands as tall as its capitals and descenders.
constexpr double squarePerPoint = 1.2;

}  // namespace

SheetItem item(std::string name, double fontSize, std::optional<QColor> colour) {
  const double side = fontSize * squarePerPoint;
  return SheetItem::painted(
      {side, side}, [name = std::move(name), colour](QPainter& painter, const QRectF& rect,
                                                     const SheetContext& context) {
        Symbols::paint(painter, name, rect, colour.value_or(context.foreground));
      });
}

}  // namespace MockSymbol
