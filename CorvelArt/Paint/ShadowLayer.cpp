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

void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset) {
  const double scale = DeviceGroup::scaleOf(painter);
  const double sigma = radius / 2 * scale;
  // Room for three sigma of blur on every side, and for the offset.
  const double reach = 3 * sigma + std::hypot(offset.x(), offset.y()) * scale;
  const DeviceGroup rendered =
      DeviceGroup::render(painter, bounds, static_cast<int>(std::ceil(reach)) + 1, group);
  if (rendered.isEmpty()) return;
  rendered.withImage(shadowOf(rendered.image(), colour, sigma)).drawOn(painter, offset * scale);
  rendered.drawOn(painter);
}

}  // namespace ShadowLayer
