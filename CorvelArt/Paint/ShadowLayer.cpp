#include "ShadowLayer.h"

#include <array>
#include <cmath>
#include <vector>

#include "Paint/GaussianBlur.h"

namespace ShadowLayer {
namespace {

// The group's alpha blurred by sigma device pixels, in the colour, as premultiplied pixels.
QImage shadowOf(const QImage& group, const QColor& colour, double sigma) {
  const int width = group.width();
  const int height = group.height();
  // Each alpha's fraction, looked up rather than divided for every pixel.
  static constexpr std::array<float, 256> fractions = [] {
    std::array<float, 256> made{};
    for (std::size_t a = 0; a < made.size(); ++a) made[a] = static_cast<float>(a) / 255;
    return made;
  }();
  std::vector<float> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(group.constScanLine(y));
    float* values = alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) values[x] = fractions[qAlpha(row[x])];
  }
  GaussianBlur::blur(alpha, width, height, sigma);

  QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
  const double red = colour.redF();
  const double green = colour.greenF();
  const double blue = colour.blueF();
  const double opacity = colour.alphaF();
  // Non-negative, so adding a half and truncating rounds to nearest, without a library call.
  const auto rounded = [](double value) { return static_cast<int>(value + 0.5); };
  const auto pixel = [&](double a) {
    return qRgba(rounded(red * a), rounded(green * a), rounded(blue * a), rounded(a));
  };
  // Most of a layer is clear or fully covered, and those two pixels are worked out once.
  const QRgb clear = pixel(0);
  const QRgb covered = pixel(opacity * 255);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    const float* blurred = alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      const float value = blurred[x];
      row[x] = value <= 0 ? clear : value >= 1 ? covered : pixel(value * opacity * 255);
    }
  }
  return shadow;
}

struct Rendered {
  DeviceGroup group;
  DeviceGroup shadow;
  QPointF shadowOffset;
};

Rendered render(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
                const QColor& colour, double radius, QPointF offset) {
  const double scale = DeviceGroup::scaleOf(painter);
  const double sigma = radius / 2 * scale;
  // Room for three sigma of blur on every side, and for the offset.
  const double reach = 3 * sigma + std::hypot(offset.x(), offset.y()) * scale;
  Rendered made;
  made.group = DeviceGroup::render(painter, bounds, static_cast<int>(std::ceil(reach)) + 1, group);
  if (made.group.isEmpty()) return made;
  made.shadow = made.group.withImage(shadowOf(made.group.image(), colour, sigma));
  made.shadowOffset = offset * scale;
  return made;
}

void draw(QPainter& painter, const DeviceGroup& group, const DeviceGroup& shadow,
          QPointF shadowOffset) {
  if (group.isEmpty()) return;
  shadow.drawOn(painter, shadowOffset);
  group.drawOn(painter);
}

}  // namespace

void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& group,
           const QColor& colour, double radius, QPointF offset) {
  const Rendered made = render(painter, bounds, group, colour, radius, offset);
  draw(painter, made.group, made.shadow, made.shadowOffset);
}

void Kept::paint(QPainter& painter, const std::string& key, const QRectF& bounds,
                 const DeviceGroup::Operations& group, const QColor& colour, double radius,
                 QPointF offset) {
  const QTransform transform = painter.deviceTransform();
  const bool same = kept_ && key == key_ && transform == transform_ && colour == colour_ &&
                    radius == radius_ && offset == offset_;
  if (!same) {
    Rendered made = render(painter, bounds, group, colour, radius, offset);
    key_ = key;
    transform_ = transform;
    colour_ = colour;
    radius_ = radius;
    offset_ = offset;
    group_ = std::move(made.group);
    shadow_ = std::move(made.shadow);
    shadowOffset_ = made.shadowOffset;
    kept_ = true;
    ++renders_;
  }
  draw(painter, group_, shadow_, shadowOffset_);
}

}  // namespace ShadowLayer
