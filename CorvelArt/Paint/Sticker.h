#pragma once

#include <QPainter>
#include <QRectF>

#include "Paint/DeviceGroup.h"
#include "Paint/Surface.h"

// The die-cut sticker look for any content: a white band round its opaque parts, with the
// sticker shadow under the band, and the content on top. It only paints; whoever wears it keeps
// its hit area to the content, so that clicks on the band fall through.
namespace Sticker {

// `bounds` holds what `content` draws; `outline` is the band's width in current units. Without
// `shadow` the band keeps its width and casts nothing.
void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& content,
           double outline, bool shadow);

// The usual look: a band of 4.5 with its shadow, which an opaque surface leaves out.
void sticker(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& content,
             Surface surface = Surface::blended);

}  // namespace Sticker
