#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

// One mark of the map's tables: a shape filled, then stroked, either of them optional.
struct MapElement {
  QPainterPath shape;
  std::optional<QColor> fill;
  std::optional<QPen> stroke;

  static MapElement filled(QPainterPath shape, std::uint32_t hex, double opacity = 1);
  // With flat ends and mitred corners, as every map line where none are named.
  static MapElement stroked(QPainterPath shape, std::uint32_t hex, double width,
                            double opacity = 1);
  static MapElement outlined(QPainterPath shape, std::uint32_t fillHex, std::uint32_t strokeHex,
                             double width, double opacity = 1);

  void paint(QPainter& painter) const;
  // In table order.
  static void paintAll(QPainter& painter, std::span<const MapElement> elements);
};
