#pragma once

#include <QPainterPath>
#include <QRectF>

// The neutral creature's body: a dome with a slightly sagging base, drawn in a 140-unit box
// scaled by the rectangle's width.
struct DomeBody {
  QPainterPath path(const QRectF& rect) const;
};
