/*
 * Flattens an image onto white at a new width, through a painter that scales and blends in one
 * step.
 */
#include "Render/SrgbImage.h"

#include <cmath>

#include <QColorSpace>
#include <QPainter>

namespace Marketing {

std::optional<QImage> srgb(const QImage& image, int width) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0 || width <= 0)
    return std::nullopt;
  // Computed in double to keep the fraction: 100 by 1 at width 50 gives 0.5, rounded to 1; at
  // width 40 it gives 0 and no image.
  const double height = std::round(double(image.height()) * width / image.width());
  if (height < 1) return std::nullopt;
  QImage opaque(width, int(height), QImage::Format_RGB32);
  if (opaque.isNull()) return std::nullopt;
  opaque.setColorSpace(QColorSpace::SRgb);
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(0, 0, opaque.width(), opaque.height()), image);
  painter.end();
  return opaque;
}

}  // namespace Marketing
