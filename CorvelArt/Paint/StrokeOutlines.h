#pragma once

#include <memory>

#include <QColor>
#include <QPainter>
#include <QPainterPath>

// Round-pen strokes through kept outlines. Stroking a dense outline with round joins costs far
// more than filling the area it covers, and most of the art's outlines are the same frame after
// frame, so the area is worked out once per path and width, and only filled after that.
namespace StrokeOutlines {

// What `painter.strokePath(path, roundPen(colour, width))` draws.
void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width);

// The area a round pen of `width` covers along `path`. The painter's own stroker flattens curves
// to a quarter of a unit whatever the scale, as the path stroker does, so the outline serves every
// scale. Safe to call from any thread.
QPainterPath outline(const QPainterPath& path, double width);

// The area of `outline(path, width)` and, when `filled`, of the path itself, as one outline of
// straight lines that never overlaps itself: what a layer that only takes the coverage fills in
// one go, without flattening the stroke's curves or crossing its many overlapping joins every
// frame. Curves keep to within about a sixteenth of a unit, finer than the raster engine flattens
// them at up to 2 device pixels per unit. Kept like the outlines; safe to call from any thread.
QPainterPath area(const QPainterPath& path, double width, bool filled);

// The area `area` keeps for these, if an earlier call made it, without making it; null if none.
// The same kept area comes at the same address for as long as it is kept.
std::shared_ptr<const QPainterPath> keptArea(const QPainterPath& path, double width, bool filled);

// What `stroke` draws in an opaque colour, but for a dense path by filling its kept area: the
// same cover to within the area's flattening, without the outline's curves to flatten and its
// overlapping joins to cross every frame. A sparse path, such as one that moves, is stroked as
// usual, since uniting its outline costs more than it saves.
void strokeDense(QPainter& painter, const QPainterPath& path, const QColor& colour, double width);

}  // namespace StrokeOutlines
