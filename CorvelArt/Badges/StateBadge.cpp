/*
 * Fits a badge drawing to a height in points: it scales the painter, clips to the badge's box plus
 * an overflow and draws one frame. The overload with a `Kept` paints through the plain one, so
 * both share the same scale and clip.
 */
#include "Badges/StateBadge.h"

#include "Badges/BadgeDrawing.h"
#include "Palette/Palette.h"

namespace StateBadge {

QRectF frame(double height) { return {0, 0, 56 * unit(height), height}; }

QRectF canvasRect(double height) {
  return frame(height).adjusted(-overflow, -overflow, overflow, overflow);
}

void canvas(QPainter& painter, const CorvelState& state, double height, double t, Surface surface) {
  const double u = unit(height);
  painter.save();
  // Set before the scale because the rectangle is in points. Intersecting keeps the caller's own
  // clip in force.
  painter.setClipRect(canvasRect(height), Qt::IntersectClip);
  painter.scale(u, u);
  BadgeDrawing{state, t, u, Palette::ink(), surface}.draw(painter);
  painter.restore();
}

void canvas(QPainter& painter, Kept& kept, const CorvelState& state, double height, double t) {
  kept.paint(painter, {state, height, t}, canvasRect(height),
             [&](QPainter& layer) { canvas(layer, state, height, t); });
}

std::string accessibilityLabel(const CorvelState& state) { return state.label(); }

}  // namespace StateBadge
