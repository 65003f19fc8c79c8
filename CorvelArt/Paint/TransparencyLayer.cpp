/*
 * Renders the group once through DeviceGroup, then draws that result with the painter's current
 * opacity multiplied by the given one.
 */
#include "Paint/TransparencyLayer.h"

namespace TransparencyLayer {

void paint(QPainter& painter, const QRectF& bounds, double opacity,
           const DeviceGroup::Operations& group) {
  const DeviceGroup rendered = DeviceGroup::render(painter, bounds, 1, group);
  painter.save();
  painter.setOpacity(painter.opacity() * opacity);
  rendered.drawOn(painter);
  painter.restore();
}

}  // namespace TransparencyLayer
