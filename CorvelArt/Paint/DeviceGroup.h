#pragma once

#include <functional>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>

// A group of drawing operations rendered offscreen at the target's device resolution, so that
// layers built from it stay as sharp at 2× as the target itself.
class DeviceGroup {
 public:
  // Draws the group's operations in the target painter's current units.
  using Operations = std::function<void(QPainter&)>;

  // Where a group falls on the target's device: its pixels, and the transform from the target's
  // current units to the group's image.
  struct Layout {
    QRect pixels;
    QTransform toImage;
  };
  static Layout layout(const QPainter& target, const QRectF& bounds, int padding);

  // Renders what `operations` draw inside `bounds` (current units), with `padding` device pixels
  // of room round it.
  static DeviceGroup render(QPainter& target, const QRectF& bounds, int padding,
                            const Operations& operations);

  // Paints the image back pixel for pixel, moved by `deviceOffset` device pixels, at the
  // target's opacity. Whole pixels, so that the raster engine blends the image straight in rather
  // than sampling it.
  void drawOn(QPainter& target, QPoint deviceOffset = {}) const;

  bool isEmpty() const { return image_.isNull(); }
  const QImage& image() const { return image_; }
  // The same group with its image replaced, for layers derived from it.
  DeviceGroup withImage(QImage image) const;
  // The same group cut to the pixels it covers, for keeping.
  DeviceGroup trimmed() const;
  // The same group with its top left pixel at `origin` on the device.
  DeviceGroup movedTo(QPoint origin) const;

  // Device pixels per current unit of a painter's transform, the mean of its two axes.
  static double scaleOf(const QPainter& painter);

 private:
  QImage image_;
  // Where the image's top left pixel lies on the device.
  QPoint origin_;
};
