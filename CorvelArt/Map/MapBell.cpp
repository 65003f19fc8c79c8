/*
 * Draws the bell in a box of 22 × 24 units that viewBox fits into the rectangle.
 */
#include "Map/MapBell.h"

#include "Map/MapColours.h"
#include "Map/MapElement.h"
#include "Map/MapShapes.h"
#include "Map/ViewBox.h"
#include "Shapes/Shapes.h"

void MapBell::paint(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  viewBox(painter, {22, 24}, rect);
  MapElement::outlined(
      Shapes::svg("M11 3C6 3 4 7 4 12L4 16L2 19L20 19L18 16L18 12C18 7 16 3 11 3Z"), 0xFFD27A,
      MapColours::ink, 2.5)
      .paint(painter);
  // Comes second, as its top at 18.6 overlaps the body's lower line at 19.
  MapElement::filled(MapShapes::ellipse({8.6, 18.6, 4.8, 4.8}), MapColours::ink).paint(painter);
  painter.restore();
}
