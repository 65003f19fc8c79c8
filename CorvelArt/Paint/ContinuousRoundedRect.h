#pragma once

#include <QPainterPath>
#include <QRectF>

// The one builder of every "continuous" rounded shape, so that its curve is chosen in one place.
// The radius is clamped to half the shorter side, which makes a capsule.
QPainterPath continuousRoundedRect(const QRectF& rect, double radius);
