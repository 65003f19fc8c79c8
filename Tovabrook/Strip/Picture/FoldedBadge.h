#pragma once

#include <optional>

#include <QPainter>
#include <QRectF>

#include "L10n/AppTheme.h"
#include "Motion/ArtEnvironment.h"
#include "Strip/Picture/StripTransition.h"
#include "Strip/StripBadge.h"

// The badge the folded strip shows, with its entrance: each new badge pops in from 40 % with a
// spring, only fades in under reduce motion, and shows at once while animations are paused.
struct FoldedBadge {
  StripBadge badge;
  AppTheme theme;
  double scale = 1;

  // The entrance of a badge that appears at art time `start`, from 0 to 1.
  static StripTransition entrance(double start, bool reduceMotion);
  // How far in the badge is at `now`: arrived without an entrance, and at once while paused.
  static double arrival(const std::optional<StripTransition>& entrance, double now,
                        const ArtEnvironment& environment);

  // Centred on `frame`, `arrived` of the way in.
  void paint(QPainter& painter, const QRectF& frame, double now, double arrived,
             const ArtEnvironment& environment) const;
};
