/*
 * Paints the moving overlay and decides how its timeline runs. Both take the rows and busy level
 * that the constructor has brought into range.
 */
#include "Map/CorvelMapEffects.h"

#include <algorithm>

#include "Map/CorvelMap.h"
#include "Map/MapPainter.h"

CorvelMapEffects::CorvelMapEffects(int rows, int busyLevel)
    : rows_(std::max(rows, 1)), busyLevel_(std::clamp(busyLevel, 0, 2)) {}

QSizeF CorvelMapEffects::size() const { return {CorvelMap::width, CorvelMap::height(rows_)}; }

ArtEnvironment CorvelMapEffects::timelineEnvironment(const ArtEnvironment& host) const {
  // Only the pause and the frozen time come from the host; the frame interval is the overlay's
  // own.
  ArtEnvironment environment;
  environment.paused = host.paused;
  environment.minimumFrameInterval = minimumInterval;
  environment.frozenTime = host.frozenTime;
  // A time the host has frozen goes first: 3.5 stays 3.5 even when the workshop is calm.
  if (busyLevel_ == 0 && !environment.frozenTime) environment.frozenTime = 0;
  return environment;
}

TimelineMode CorvelMapEffects::timelineMode(const ArtEnvironment& host) const {
  return TimelineMode::of(timelineEnvironment(host));
}

void CorvelMapEffects::paint(QPainter& painter, double t) const {
  const MapPainter map{rows_, busyLevel_, {}, {}, {}, false, SceneKind::meadow};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(QRectF(QPointF(0, 0), size()), Qt::IntersectClip);
  map.effects(painter, t);
  painter.restore();
}
