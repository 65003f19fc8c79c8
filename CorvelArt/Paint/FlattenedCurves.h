#pragma once

#include <mutex>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

// A path's curves in the straight lines the raster engine makes of them each time it fills the
// path: every cubic halved until it is flat to within a quarter of a device pixel, in the path's
// own units. The halving depends on the transform only through that threshold, and the same
// halving holds for a range of thresholds, so the lines are worked out once per range and kept:
// the engine, given the very points it would have made, fills the same pixels without flattening
// anything. Safe to use from any thread.
class FlattenedCurves {
 public:
  explicit FlattenedCurves(QPainterPath path);

  const QPainterPath& path() const { return path_; }

  // What the raster engine fills for the path under this device transform.
  QPainterPath lines(const QTransform& toDevice) const;

  // The raster engine's flatness threshold under a device transform, in the path's units.
  static double threshold(const QTransform& toDevice);

  // The lines for a threshold, and the thresholds (above, upTo) that halve every curve alike.
  struct Flattening {
    QPainterPath lines;
    double above;
    double upTo;
  };
  static Flattening flatten(const QPainterPath& path, double threshold);

  // What `painter.fillPath(path, colour)` draws, through kept lines for `path`.
  static void fill(QPainter& painter, const QPainterPath& path, const QColor& colour);

 private:
  QPainterPath path_;
  bool curved_ = false;
  mutable std::mutex lock_;
  // The latest first.
  mutable std::vector<Flattening> kept_;
};
