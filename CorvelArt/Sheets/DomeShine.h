#pragma once

#include <QPainterPath>
#include <QRectF>

// The short open highlight on the dome's upper left, stroked only; in the body's 140-unit box.
struct DomeShine {
  QPainterPath path(const QRectF& rect) const;
};
