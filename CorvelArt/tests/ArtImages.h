#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QColor>
#include <QImage>
#include <QSizeF>

#include "KeptPictures.h"
#include "Picture/OffscreenImage.h"

// An image to paint into, with nothing in it; at a device pixel ratio, `width` × `height` points.
inline QImage transparentImage(int width, int height, double ratio = 1) {
  return OffscreenImage::blank(QSizeF(width, height), ratio).value();
}

// Within `tolerance` on each channel, alpha included.
inline bool near(const QColor& a, const QColor& b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

inline QColor opaque(std::uint32_t hex) {
  return QColor(static_cast<int>(hex >> 16), static_cast<int>((hex >> 8) & 0xFF),
                static_cast<int>(hex & 0xFF));
}

inline std::filesystem::path pictureFolder() { return keptPictureFolder("corvel-art-pictures"); }

inline bool keepPicture(const QImage& image, const std::string& name) {
  return keepPictureIn("corvel-art-pictures", image, name);
}

// The premultiplied colour of one point of an image, the mean of the device pixels that make it
// up at its ratio, so that images at different ratios compare by what each point adds.
inline QColor meanPremultiplied(const QImage& image, int x, int y) {
  const int n = static_cast<int>(image.devicePixelRatio());
  int red = 0, green = 0, blue = 0, alpha = 0;
  for (int dy = 0; dy < n; ++dy) {
    for (int dx = 0; dx < n; ++dx) {
      const QRgb p = image.pixel(n * x + dx, n * y + dy);
      red += qRed(p);
      green += qGreen(p);
      blue += qBlue(p);
      alpha += qAlpha(p);
    }
  }
  const int count = n * n;
  return QColor(red / count, green / count, blue / count, alpha / count);
}
