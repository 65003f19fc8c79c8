#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "Paint/DeviceGroup.h"

// A group of drawing operations that casts a drop shadow: the group's alpha, blurred, tinted and
// moved, with the group drawn over it.
namespace ShadowLayer {

// `bounds` holds what the group draws; `radius` and `offset` are in the painter's current units,
// so they grow with the drawing. The blur is Gaussian with sigma = radius / 2, and the shadow
// falls along the device's axes whatever the painter's rotation.
void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset);

}  // namespace ShadowLayer
