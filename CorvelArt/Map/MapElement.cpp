/*
 * Turns shapes and hex colours into marks that hold finished colours and pens, so painting only
 * hands them to the painter.
 */
#include "Map/MapElement.h"

#include <utility>

#include "Paint/FlatPen.h"
#include "Palette/Colour.h"

MapElement MapElement::filled(QPainterPath shape, std::uint32_t hex, double opacity) {
  return {std::move(shape), Colour::srgb(hex, opacity), std::nullopt};
}

MapElement MapElement::stroked(QPainterPath shape, std::uint32_t hex, double width,
                               double opacity) {
  return {std::move(shape), std::nullopt, flatPen(Colour::srgb(hex, opacity), width)};
}

// Fill and line share the opacity, so below 1 the fill shows through the line's inner half.
MapElement MapElement::outlined(QPainterPath shape, std::uint32_t fillHex, std::uint32_t strokeHex,
                                double width, double opacity) {
  return {std::move(shape), Colour::srgb(fillHex, opacity),
          flatPen(Colour::srgb(strokeHex, opacity), width)};
}

void MapElement::paint(QPainter& painter) const {
  if (fill) painter.fillPath(shape, *fill);
  // Follows the fill, which would otherwise cover the inner half of the line.
  if (stroke) painter.strokePath(shape, *stroke);
}

void MapElement::paintAll(QPainter& painter, std::span<const MapElement> elements) {
  for (const MapElement& element : elements) element.paint(painter);
}
