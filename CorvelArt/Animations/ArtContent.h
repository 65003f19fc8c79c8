#pragma once

#include <functional>
#include <optional>

#include <QPainter>
#include <QRectF>

#include "Motion/ArtEnvironment.h"

// Any drawing that an animation wraps: it paints itself in a frame at an art time, and says when
// it wants its next update. Wrappers are contents too, so that animations nest.
struct ArtContent {
  using Paint = std::function<void(QPainter& painter, const QRectF& frame, double t,
                                   const ArtEnvironment& environment)>;
  using NextUpdate = std::function<std::optional<double>(const ArtEnvironment& environment,
                                                         double after, double frameInterval)>;

  Paint paint;
  NextUpdate nextUpdate;
};
