#pragma once

#include <string>

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include "Paint/DeviceGroup.h"

// A group of drawing operations that casts a drop shadow: the group's alpha, blurred, tinted and
// moved, with the group drawn over it.
namespace ShadowLayer {

// `bounds` holds what the group draws; `radius` and `offset` are in the painter's current units,
// so they grow with the drawing. The blur is Gaussian with sigma = radius / 2, and the shadow
// falls along the device's axes whatever the painter's rotation.
void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset);

// One shadowed drawing kept between frames: while the caller's key for what it draws and the
// painter's device transform stay the same, the last rendering is drawn again without blurring.
class Kept {
 public:
  void paint(QPainter& painter, const std::string& key, const QRectF& bounds,
             const DeviceGroup::Operations& group, const QColor& colour, double radius,
             QPointF offset);
  // How many times it has rendered and blurred.
  int renders() const { return renders_; }

 private:
  std::string key_;
  QTransform transform_;
  DeviceGroup group_;
  DeviceGroup shadow_;
  QPoint shadowOffset_;
  QColor colour_;
  double radius_ = 0;
  QPointF offset_;
  bool kept_ = false;
  int renders_ = 0;
};

}  // namespace ShadowLayer
