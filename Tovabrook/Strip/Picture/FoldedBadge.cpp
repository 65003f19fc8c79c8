/*
 * Times and draws the folded badge's pop: entrance makes the transition, arrival reads it at a
 * given time, and paint turns that progress into scale and opacity.
 */
#include "Strip/Picture/FoldedBadge.h"

#include <algorithm>

#include "Paint/TransparencyLayer.h"
#include "Strip/Picture/StripFoldBadge.h"

namespace {

constexpr DampedSpring popSpring{0.32, 0.55};
constexpr double fadeDuration = 0.2;
constexpr double poppedFrom = 0.4;

}  // namespace

StripTransition FoldedBadge::entrance(double start, bool reduceMotion) {
  if (reduceMotion) return {start, 0, 1, StripTransition::easeOut(fadeDuration)};
  return {start, 0, 1, popSpring};
}

double FoldedBadge::arrival(const std::optional<StripTransition>& entrance, double now,
                            const ArtEnvironment& environment) {
  if (environment.paused || !entrance) return 1;
  return entrance->value(now);
}

void FoldedBadge::paint(QPainter& painter, const QRectF& frame, double now, double arrived,
                        const ArtEnvironment& environment) const {
  // Under reduce motion the scale stays 1 and only the opacity moves. Otherwise an arrival of 0.5
  // gives 0.4 + 0.6 * 0.5 = 0.7.
  const double hidden = environment.reduceMotion ? 1 : poppedFrom;
  const double grown = hidden + (1 - hidden) * arrived;
  // Progress past 1 still enlarges the badge, 1.1 giving a scale of 1.06, while the opacity stops
  // at 1.
  const double opacity = std::clamp(arrived, 0.0, 1.0);
  if (opacity <= 0) return;
  painter.save();
  // Scaling between these two translations keeps the frame's centre in place.
  painter.translate(frame.center());
  painter.scale(grown, grown);
  painter.translate(-frame.center());
  const StripFoldBadge drawn(badge, theme, scale);
  const double margin = StripFoldBadge::reach * scale;
  const auto draw = [&](QPainter& layer) { drawn.paint(layer, frame, now, environment); };
  // The layer is widened by the margin because the badge may reach beyond its frame; at full
  // opacity no layer is needed.
  if (opacity < 1)
    TransparencyLayer::paint(painter, frame.adjusted(-margin, -margin, margin, margin), opacity,
                             draw);
  else
    draw(painter);
  painter.restore();
}
