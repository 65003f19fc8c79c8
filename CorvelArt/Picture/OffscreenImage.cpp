#include "Picture/OffscreenImage.h"

#include <cmath>
#include <limits>

namespace OffscreenImage {

namespace {

// Device pixels along one edge; none unless the edge holds at least one pixel and fits an int.
std::optional<int> pixels(double points, double scale) {
  const double edge = std::ceil(points * scale);
  if (!std::isfinite(edge) || edge < 1 || edge > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(edge);
}

}  // namespace

std::optional<QImage> blank(QSizeF size, double scale) {
  if (!std::isfinite(scale) || scale <= 0) return std::nullopt;
  const auto width = pixels(size.width(), scale);
  const auto height = pixels(size.height(), scale);
  if (!width || !height) return std::nullopt;
  QImage image(*width, *height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace OffscreenImage
