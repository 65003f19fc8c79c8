/*
 * Renders drawing operations into an offscreen image aligned to the target's device pixels, then
 * paints that image back without resampling. The layout fixes the pixel rectangle and transform,
 * rendering fills the image, and drawing back cancels the target's transform. Image and origin
 * travel together, and the methods that alter a group return a new one.
 */
#include "Paint/DeviceGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QTransform>

DeviceGroup::Layout DeviceGroup::layout(const QPainter& target, const QRectF& bounds, int padding) {
  const QTransform toDevice = target.deviceTransform();
  // Rounds outward before padding, so partly covered edge pixels count: 10.3 to 20.6 becomes 10 to
  // 21, and padding 2 makes it 8 to 23.
  const QRect pixels =
      toDevice.mapRect(bounds).toAlignedRect().adjusted(-padding, -padding, padding, padding);
  // Qt applies the left factor first, so this shift is in device pixels.
  return {pixels, toDevice * QTransform::fromTranslate(-pixels.x(), -pixels.y())};
}

DeviceGroup DeviceGroup::render(QPainter& target, const QRectF& bounds, int padding,
                                const Operations& operations) {
  DeviceGroup group;
  const Layout placed = layout(target, bounds, padding);
  if (placed.pixels.isEmpty()) return group;

  group.origin_ = placed.pixels.topLeft();
  group.image_ = QImage(placed.pixels.size(), QImage::Format_ARGB32_Premultiplied);
  group.image_.fill(Qt::transparent);
  QPainter painter(&group.image_);
  painter.setRenderHints(target.renderHints());
  painter.setTransform(placed.toImage);
  operations(painter);
  return group;
}

void DeviceGroup::drawOn(QPainter& target, QPoint deviceOffset) const {
  if (isEmpty()) return;
  // The world transform that, followed by the device's own scaling, maps device pixels to
  // themselves.
  bool invertible = false;
  const QTransform fromDevice = target.deviceTransform().inverted(&invertible);
  if (!invertible) return;
  target.save();
  // At 2× this leaves a scale of 0.5, whatever the world transform was.
  target.setWorldTransform(fromDevice * target.worldTransform());
  // Smooth sampling would take the engine's slow path, even for whole pixels.
  target.setRenderHint(QPainter::SmoothPixmapTransform, false);
  target.drawImage(origin_ + deviceOffset, image_);
  target.restore();
}

DeviceGroup DeviceGroup::withImage(QImage image) const {
  DeviceGroup group = *this;
  group.image_ = std::move(image);
  return group;
}

DeviceGroup DeviceGroup::trimmed() const {
  if (isEmpty()) return *this;
  int top = image_.height();
  int bottom = -1;
  int left = image_.width();
  int right = -1;
  for (int y = 0; y < image_.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      top = std::min(top, y);
      bottom = y;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  DeviceGroup group;
  // Still -1 when every pixel has zero alpha.
  if (bottom < 0) return group;
  // The origin moves by what is cropped, so the picture stays put.
  group.origin_ = origin_ + QPoint(left, top);
  group.image_ = image_.copy(left, top, right - left + 1, bottom - top + 1);
  return group;
}

DeviceGroup DeviceGroup::movedTo(QPoint origin) const {
  DeviceGroup group = *this;
  group.origin_ = origin;
  return group;
}

double DeviceGroup::scaleOf(const QPainter& painter) {
  const QTransform transform = painter.deviceTransform();
  // The root of the determinant: scales of 2 and 8 give 4, and rotation or mirroring changes
  // nothing.
  return std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
}
