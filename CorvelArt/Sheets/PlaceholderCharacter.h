#pragma once

#include <optional>

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include "Faces/FaceMode.h"
#include "Paint/Surface.h"
#include "State/CorvelState.h"

// The neutral dome-shaped creature of the contact sheet, so that faces and badges can be judged
// apart from any dessert: its shadow, the sticker of body, shine and face, and the state's badge
// past its top right corner. Designed in a 140-unit box.
struct PlaceholderCharacter {
  FaceMode mode = FaceMode::open;
  QColor skin;
  std::optional<CorvelState> badge;
  double size = 140;

  QSizeF boxSize() const { return {size, size}; }
  // Points per design unit, and per face unit.
  double unit() const { return size / 140; }
  double faceScale() const { return 1.22 * unit(); }
  QPointF faceOrigin() const;
  double badgeHeight() const { return 0.3 * size; }
  QPointF badgeOrigin() const;

  // The box's top left at the painter's origin, at art time t.
  void paint(QPainter& painter, double t, Surface surface = Surface::blended) const;
};
