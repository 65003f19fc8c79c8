#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

// Where a picture or a widget leaves the desktop showing: what a translucent window is cut to
// when no compositor blends it, since there it would show black wherever it draws nothing.
namespace DrawnRegion {

// The pixels of `picture` that are at least half opaque, in its own pixels.
QRegion of(const QImage& picture);

// What `widget` and its children draw, in its own device pixels at `ratio` a unit.
QRegion of(QWidget& widget, qreal ratio);

}  // namespace DrawnRegion
