#pragma once

#include <optional>

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

// Borders kept inside a shape's edge, as the tags, tiles and dots wear them: the shape inset by
// half the width and stroked with flat ends and mitred corners (limit 10).
namespace InsideBorder {

QPen pen(const QColor& colour, double width);

// The border of the continuous rounded rectangle of `rect` and `radius`.
void roundedRect(QPainter& painter, const QRectF& rect, double radius, const QColor& colour,
                 double width);

// A circle filling `box`, with its border when one is given.
void dot(QPainter& painter, const QRectF& box, const QColor& fill,
         const std::optional<QColor>& border = std::nullopt, double width = 1);

}  // namespace InsideBorder
