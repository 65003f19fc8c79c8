#pragma once

#include <optional>

#include <QColor>
#include <QPainter>

#include "Faces/FaceMode.h"

// One frame of a face, in a box of 46 × 28 face units from the painter's origin (y down): cheeks,
// the eyes at x 13 and 33 on the line y 10, the mouth about (23, 18), and the sweat drop of the
// sweaty face.
struct FaceDrawing {
  // A face's lively parts move on clocks of their own, apart from the body: the open eyes'
  // blink and the dizzy spirals, with the mouth beside them, and the sweat drop. A host that
  // keeps the rest as a picture draws them over it.
  enum class Parts { all, still, lively };

  FaceMode mode = FaceMode::open;
  // The body's colour, which the drowsy lids are made of.
  QColor skin;
  // Context units per face unit.
  double s = 1;
  // Art time of the lids, spirals, glances and sweat.
  double t = 0;
  // Art time of the blink; `t` when absent.
  std::optional<double> blinkT;
  QColor ink;
  QColor white;
  Parts parts = Parts::all;

  // Leaves the painter as it found it.
  void draw(QPainter& painter) const;

  // Whether a face of this mode has lively parts.
  static bool hasLively(FaceMode mode);
  // The seconds after which a face's still parts come round again; none when they stand still.
  static std::optional<double> stillCycle(FaceMode mode);

  // How far the open eyes are open, 0.1 to 1, at a blink time: all faces blink together.
  static double blink(double time);
  // How far the drowsy lids hang, 0.85 to 1.12.
  static double lid(double time);
  // Where the curious eyes look, -1 (left) to 1 (right).
  static double glance(double time);
  // The turn of the dizzy spirals, in radians from 0 to 2π.
  static double spiral(double time);
};
