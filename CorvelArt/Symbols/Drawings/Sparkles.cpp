#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"

namespace SymbolDrawings {

namespace {

// A four-pointed star whose sides curve inwards, centred at (x, y) with arms of `radius`.
QPainterPath star(double x, double y, double radius) {
  const double waist = radius * 0.18;
  QPainterPath path;
  path.moveTo(x, y - radius);
  path.quadTo(x + waist, y - waist, x + radius, y);
  path.quadTo(x + waist, y + waist, x, y + radius);
  path.quadTo(x - waist, y + waist, x - radius, y);
  path.quadTo(x - waist, y - waist, x, y - radius);
  path.closeSubpath();
  return path;
}

}  // namespace

// One large sparkle with two small ones beside it, for something new.
QPainterPath sparkles() {
  return star(8.4, 11.2, 6.6).united(star(15.2, 4.8, 3.2)).united(star(15.6, 15.4, 2.4));
}

}  // namespace SymbolDrawings
