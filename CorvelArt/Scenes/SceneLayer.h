#pragma once

#include <QPainter>
#include <QRectF>

#include "Scene/SceneKind.h"

// One background scene, filling a canvas and drawn inside it only.
struct SceneLayer {
  // The scenes' outlines are the art's ink at this opacity.
  static constexpr double inkOpacity = 0.6;

  SceneKind kind = SceneKind::meadow;

  void paint(QPainter& painter, const QRectF& canvas) const;
};
