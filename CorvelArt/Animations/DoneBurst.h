#pragma once

#include <optional>

#include <QPainter>
#include <QRectF>

#include "Animations/ArtContent.h"
#include "Motion/ArtEnvironment.h"

// The greeting of a session that finished: its content crouches, jumps, lands and hops while
// eight sparkles fly out of it, for 0.9 s from `start`. Under reduce motion the content stays
// put and the sparkles only fade in and out. Without a start, and before it, the content alone.
struct DoneBurst {
  static constexpr double duration = 0.9;

  struct Jump {
    // Upwards, in radii.
    double lift = 0;
    double scaleX = 1;
    double scaleY = 1;

    bool operator==(const Jump&) const = default;
  };

  // Art time the burst began.
  std::optional<double> start;
  // The jump's height and the sparkles' distances are fractions of it, in points.
  double radius = 0;

  // e / 0.9 while the burst plays, 0 ≤ e < 0.9.
  static std::optional<double> progress(double elapsed);
  static Jump jump(double elapsed);

  void paint(QPainter& painter, const QRectF& frame, double t, const ArtEnvironment& environment,
             const ArtContent& content) const;
  std::optional<double> nextUpdate(const ArtEnvironment& environment, double after,
                                   double frameInterval, const ArtContent& content) const;
  // The content with this burst round it.
  ArtContent around(ArtContent content) const;
};
