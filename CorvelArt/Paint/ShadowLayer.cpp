#include "ShadowLayer.h"

#include <cmath>
#include <vector>

#include "Paint/GaussianBlur.h"

namespace ShadowLayer {
namespace {

// The group's alpha blurred by sigma device pixels, in the colour, as premultiplied pixels.
QImage shadowOf(const QImage& group, const QColor& colour, double sigma) {
  const int width = group.width();
  const int height = group.height();
  std::vector<float> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(group.constScanLine(y));
    for (int x = 0; x < width; ++x)
      alpha[static_cast<std::size_t>(y * width + x)] = static_cast<float>(qAlpha(row[x])) / 255;
  }
  GaussianBlur::blur(alpha, width, height, sigma);

  QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
  const double red = colour.redF();
  const double green = colour.greenF();
  const double blue = colour.blueF();
  const double opacity = colour.alphaF();
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double a = alpha[static_cast<std::size_t>(y * width + x)] * opacity * 255;
      const auto channel = [a](double c) { return static_cast<int>(std::lround(c * a)); };
      row[x] = qRgba(channel(red), channel(green), channel(blue), static_cast<int>(std::lround(a)));
    }
  }
  return shadow;
}

}  // namespace

int padding(double radius, double scale) {
  return static_cast<int>(std::ceil(3 * radius / 2 * scale)) + 1;
}

void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset) {
  const double scale = DeviceGroup::scaleOf(painter);
  const double reach = std::hypot(offset.x(), offset.y()) * scale;
  const int room = padding(radius, scale) + static_cast<int>(std::ceil(reach));
  cast(painter, DeviceGroup::render(painter, bounds, room, group), colour, radius, offset);
}

void cast(QPainter& painter, const DeviceGroup& group, const QColor& colour, double radius,
          QPointF offset) {
  if (group.isEmpty()) return;
  const double scale = group.scale();
  group.withImage(shadowOf(group.image(), colour, radius / 2 * scale))
      .drawOn(painter, offset * scale);
  group.drawOn(painter);
}

}  // namespace ShadowLayer
