#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The ground of the windows' cards and small buttons: a continuous rounded rectangle filled, and
// its border stroked inside the edge, so that the border never grows the shape.
void paintBorderedRoundedRect(QPainter& painter, const QRectF& bounds, double cornerRadius,
                              const QColor& fill, const QColor& border, double borderWidth);
