#pragma once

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

}  // namespace StrokeOutlines
