#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSize>

#include "Paint/DeviceGroup.h"

// A picture for an opaque surface, kept from paint to paint: each paint draws what changed on a
// clear canvas, then turns every pixel the drawing covers at least half opaque, in its own colour
// un-premultiplied, and every other one clear. A window cut to the opaque pixels then shows
// neither black nor a blend with it.
class OpaqueCanvas {
 public:
  // The alpha from which a pixel counts as drawn.
  static constexpr int keptAlpha = 128;

  // Draws what `draw` paints within `dirty` (the target's units) on a canvas of `size` at `ratio`
  // device pixels a unit, over what the canvas held there; a canvas of another size starts clear.
  void paint(QSize size, qreal ratio, const QRegion& dirty, const DeviceGroup::Operations& draw);
  // Copies the canvas within `dirty` onto the target, pixel for pixel.
  void drawOn(QPainter& target, const QRegion& dirty) const;
  // The canvas's opaque pixels, in device pixels.
  const QRegion& opaque() const { return opaque_; }

  // `region`'s rectangles in device pixels, grown to whole ones.
  static QRegion devicePixels(const QRegion& region, qreal ratio);

 private:
  QImage canvas_;
  QRegion opaque_;
};
