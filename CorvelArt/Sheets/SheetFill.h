#pragma once

#include <vector>

#include <QBrush>
#include <QColor>
#include <QRectF>

// What fills a background: one colour, or a gradient from the leading to the trailing edge
// through colours evenly spaced.
struct SheetFill {
  std::vector<QColor> colours;

  static SheetFill colour(const QColor& colour) { return {{colour}}; }
  static SheetFill horizontalGradient(std::vector<QColor> stops) { return {std::move(stops)}; }

  QBrush brush(const QRectF& rect) const;
};
