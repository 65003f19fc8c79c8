#pragma once

#include <vector>

#include <QPainter>
#include <QRectF>

#include "Scene/SceneKind.h"

// A background scene with the next one faded in over it by `blend`, 0 to 1.
class SceneView {
 public:
  struct Layer {
    SceneKind kind;
    double opacity;

    bool operator==(const Layer&) const = default;
  };

  // The blend is held to 0 to 1; one that is not a number counts as 0.
  SceneView(SceneKind kind, SceneKind next, double blend);

  SceneKind kind() const { return kind_; }
  SceneKind next() const { return next_; }
  double blend() const { return blend_; }

  // Bottom to top: the scene, then the next one while it shows and differs.
  std::vector<Layer> layers() const;

  void paint(QPainter& painter, const QRectF& canvas) const;

  bool operator==(const SceneView&) const = default;

 private:
  SceneKind kind_;
  SceneKind next_;
  double blend_;
};
