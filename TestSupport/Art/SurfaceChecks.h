#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QImage>
#include <QRect>
#include <QRegion>

// What tells a drawing for an opaque surface from the same drawing for a blended one: nothing
// shows away from what it covers, and nothing changes where it covers in full.
namespace SurfaceChecks {

// The most a channel differs where the opaque drawing covers in full: a shadow that falls on
// another part of the blended drawing tints it by its own alpha at most.
inline int largestChangeWhereCovered(const QImage& opaque, const QImage& blended) {
  int largest = 0;
  for (int y = 0; y < opaque.height(); ++y)
    for (int x = 0; x < opaque.width(); ++x) {
      const QRgb a = opaque.pixel(x, y);
      if (qAlpha(a) < 255) continue;
      const QRgb b = blended.pixel(x, y);
      for (const int change :
           {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
        largest = std::max(largest, std::abs(change));
    }
  return largest;
}

// How many pixels show something farther than `reach` device pixels from any pixel at least half
// covered: a soft shadow's, where nothing else stands.
inline int farFromCovered(const QImage& image, int reach) {
  const int width = image.width(), height = image.height();
  // Every pixel within reach of a covered one.
  std::vector<int> near(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (qAlpha(image.pixel(x, y)) >= 128)
        for (int dy = std::max(0, y - reach); dy <= std::min(height - 1, y + reach); ++dy)
          for (int dx = std::max(0, x - reach); dx <= std::min(width - 1, x + reach); ++dx)
            near[static_cast<std::size_t>(dy) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(dx)] = 1;
  int far = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      far += qAlpha(image.pixel(x, y)) > 0 &&
             !near[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
  return far;
}

// The pixels neither clear nor opaque, which only a blended surface shows as they are.
inline int translucent(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      count += alpha > 0 && alpha < 255;
    }
  return count;
}

// The opaque pixels, row by row.
inline QRegion opaquePixels(const QImage& image) {
  QRegion opaque;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width();) {
      if (qAlpha(image.pixel(x, y)) < 255) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < image.width() && qAlpha(image.pixel(x, y)) == 255) ++x;
      opaque += QRect(from, y, x - from, 1);
    }
  return opaque;
}

// Whether the two cover the same pixels, however their rectangles split them.
inline bool sameArea(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }

}  // namespace SurfaceChecks
