/*
 * Poses and schedules content on behalf of the animations that wrap it. It holds no state: the
 * caller passes in the start, the duration and the content's own wish.
 */
#include "Animations/WrappedContent.h"

#include <algorithm>

#include "Motion/TimelineMode.h"

namespace WrappedContent {

void paintPosed(QPainter& painter, const QRectF& frame, double t, const ArtEnvironment& environment,
                const ArtContent& content, const Pose& pose) {
  const QPointF bottomCentre(frame.center().x(), frame.bottom());
  painter.save();
  // The last translate acts first: the bottom centre goes to the origin, is scaled there and
  // returns lifted, so a squash leaves the bottom edge in place.
  painter.translate(bottomCentre - QPointF(0, pose.lift));
  painter.scale(pose.scaleX, pose.scaleY);
  painter.translate(-bottomCentre);
  content.paint(painter, frame, t, environment);
  painter.restore();
}

std::optional<double> nextUpdate(std::optional<double> start, double duration,
                                 const ArtEnvironment& environment, double after,
                                 double frameInterval, std::optional<double> contentUpdate) {
  if (!start) return contentUpdate;
  const double elapsed = after - *start;
  if (elapsed < 0) {
    // While time is frozen or paused, the coming start is no reason for an update.
    if (environment.frozenTime || environment.paused) return contentUpdate;
    return contentUpdate ? std::min(*start, *contentUpdate) : *start;
  }
  if (elapsed < duration)
    return TimelineMode::playing(environment).nextUpdate(after, frameInterval);
  return contentUpdate;
}

}  // namespace WrappedContent
