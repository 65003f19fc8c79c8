#pragma once

#include <QPainter>
#include <QRectF>

#include "Paint/DeviceGroup.h"

// A group of drawing operations composited as one at an opacity, so that its overlapping parts
// do not show through one another.
namespace TransparencyLayer {

void paint(QPainter& painter, const QRectF& bounds, double opacity,
           const DeviceGroup::Operations& group);

}  // namespace TransparencyLayer
