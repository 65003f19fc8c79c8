#pragma once

#include <optional>

#include <QPainter>
#include <QRectF>

#include "Animations/ArtContent.h"
#include "Motion/ArtEnvironment.h"

// The greeting of a session that wakes: its content blinks twice, stretches, hops and lands
// while three sleep letters drift away, for 0.8 s from `start`, at full frame rate even when
// calm. Under reduce motion only the blinks play and the letters only fade. Without a start,
// and before it, the content alone.
struct WakeUp {
  static constexpr double duration = 0.8;

  struct Pose {
    double scaleX = 1;
    double scaleY = 1;
    // Upwards, in sizes.
    double hop = 0;

    bool operator==(const Pose&) const = default;
  };

  // Art time the wake-up began.
  std::optional<double> start;
  // The character's size in points.
  double size = 0;

  static bool eyesClosed(double elapsed);
  static Pose pose(double elapsed);
  // 2e while the letters drift, 0 ≤ e < 0.5.
  static std::optional<double> zProgress(double elapsed);

  // What the content is painted with at art time t.
  ArtEnvironment contentEnvironment(const ArtEnvironment& environment, double t) const;

  void paint(QPainter& painter, const QRectF& frame, double t, const ArtEnvironment& environment,
             const ArtContent& content) const;
  std::optional<double> nextUpdate(const ArtEnvironment& environment, double after,
                                   double frameInterval, const ArtContent& content) const;
  // The content with this wake-up round it.
  ArtContent around(ArtContent content) const;
};
