#pragma once

#include <memory>
#include <string>

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include "Paint/DeviceGroup.h"
#include "Paint/Surface.h"

// A group of drawing operations that casts a drop shadow: the group's alpha, blurred, tinted and
// moved, with the group drawn over it. On an opaque surface the group casts none and is drawn
// through its layer alone.
namespace ShadowLayer {

// `bounds` holds what the group draws; `radius` and `offset` are in the painter's current units,
// so they grow with the drawing. The blur is Gaussian with sigma = radius / 2, and the shadow
// falls along the device's axes whatever the painter's rotation.
void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset, Surface surface = Surface::blended);

// The group's shadow alone, without the group over it: a blurred fill, in the colour at its
// alpha, for a soft shape of its own.
void paintShadowOnly(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
                     const QColor& colour, double radius, QPointF offset = {});

// What owns a shared drawing: kept alive with its rendering, so that nothing else comes at its
// address while the rendering is kept.
using Owner = std::shared_ptr<const void>;

// Shadowed drawings kept for every painter at once, for drawings that come again and again, on
// one view from frame to frame or alike on many views. The owner vouches that what the group
// draws depends on nothing but the painter's transform; a drawing whose owner, transform to
// within whole device pixels and shadow are those of one drawn twice lately is drawn from that
// rendering, wherever on the device it falls, without drawing or blurring it again.
void paintShared(QPainter& painter, const Owner& owner, const QRectF& bounds,
                 const DeviceGroup::Operations& group, const QColor& colour, double radius,
                 QPointF offset, Surface surface = Surface::blended);

// One shadowed drawing kept between frames: while the caller's key for what it draws, the
// painter's device transform and the surface stay the same, the last rendering is drawn again
// without blurring.
class Kept {
 public:
  void paint(QPainter& painter, const std::string& key, const QRectF& bounds,
             const DeviceGroup::Operations& group, const QColor& colour, double radius,
             QPointF offset, Surface surface = Surface::blended);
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
  Surface surface_ = Surface::blended;
  bool kept_ = false;
  int renders_ = 0;
};

}  // namespace ShadowLayer
