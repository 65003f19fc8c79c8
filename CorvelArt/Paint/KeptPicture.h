#pragma once

#include <optional>

#include <QPainter>
#include <QRectF>
#include <QTransform>

#include "Paint/DeviceGroup.h"

// A drawing kept as device pixels between frames: while the caller's key for what it draws and
// the painter's device transform stay the same, the last rendering is drawn again instead of the
// drawing. For hosts that repaint a still part of a picture around parts that move.
template <typename Key>
class KeptPicture {
 public:
  // What `draw` paints inside `bounds` (current units).
  void paint(QPainter& painter, const Key& key, const QRectF& bounds,
             const DeviceGroup::Operations& draw) {
    const QTransform transform = painter.deviceTransform();
    if (!key_ || !(*key_ == key) || transform != transform_) {
      group_ = DeviceGroup::render(painter, bounds, 1, draw);
      key_ = key;
      transform_ = transform;
      ++renders_;
    }
    group_.drawOn(painter);
  }

  // How many times it has rendered the drawing afresh.
  int renders() const { return renders_; }

 private:
  std::optional<Key> key_;
  QTransform transform_;
  DeviceGroup group_;
  int renders_ = 0;
};
