#pragma once

#include <QPainter>
#include <QSizeF>

#include "Motion/ArtEnvironment.h"
#include "Motion/TimelineMode.h"

// The map's moving effects, an overlay as large as the map for its back layer while motion is
// not reduced: the workshop's heat, papers, lamp halos and steam by busy level, the plaza's
// fountain jet and the dorm's lamp glows.
class CorvelMapEffects {
 public:
  static constexpr double minimumInterval = 0.05;

  // At least one row, the busy level within 0 ... 2.
  CorvelMapEffects(int rows, int busyLevel);

  int rows() const { return rows_; }
  int busyLevel() const { return busyLevel_; }
  QSizeF size() const;

  // What the overlay's timeline runs in under a host's environment: every frame, at most 20 a
  // second, stopped when paused; one still frame at a frozen time, and at t = 0 when the
  // workshop is calm, since nothing there moves then.
  ArtEnvironment timelineEnvironment(const ArtEnvironment& host) const;
  TimelineMode timelineMode(const ArtEnvironment& host) const;

  // The frame at art time t, at the painter's origin, cut to the map's size.
  void paint(QPainter& painter, double t) const;

  bool operator==(const CorvelMapEffects&) const = default;

 private:
  int rows_;
  int busyLevel_;
};
