#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include "Faces/FaceMode.h"

// A face on its own, as the developer sheets show it: painted at the timeline's time, blinking
// with that same time.
struct FaceView {
  FaceMode mode = FaceMode::open;
  QColor skin;
  // Context units per face unit; 1 is the face's own size.
  double scale = 1;

  // The face's box.
  static QSizeF size(double scale) { return {46 * scale, 28 * scale}; }
  // The point of the box that a character's face centre names.
  static QPointF anchor(double scale) { return {23 * scale, 10 * scale}; }

  // Paints the face with its box's top left at the painter's origin.
  void paint(QPainter& painter, double t) const;
};
