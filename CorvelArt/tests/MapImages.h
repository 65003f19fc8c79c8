#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Map/CorvelMapArt.h"
#include "Map/CorvelMapEffects.h"
#include "Map/MapPainter.h"
#include "Palette/Colour.h"

// A map with nothing occupied, no titles, counts from the seats, in a layer and a scene.
inline CorvelMapArt mapArt(int rows, int busy, CorvelMapArt::Layer layer = CorvelMapArt::Layer::all,
                           SceneKind scene = SceneKind::meadow, bool reduceMotion = false,
                           MapPainter::Occupied occupied = {}) {
  return {rows, busy, std::move(occupied), reduceMotion, {}, std::nullopt, layer, scene};
}

// A painter of nothing occupied, without counts or titles, on the meadow.
inline MapPainter mapPainter(int rows, int busy = 0, bool reduceMotion = false) {
  return {rows, busy, {}, {}, {}, reduceMotion, SceneKind::meadow};
}

inline QImage painted(const CorvelMapArt& art, double ratio = 1) {
  const QSizeF size = art.size();
  QImage image =
      transparentImage(static_cast<int>(size.width()), static_cast<int>(size.height()), ratio);
  QPainter painter(&image);
  art.paint(painter);
  painter.end();
  return image;
}

inline QImage painted(const CorvelMapEffects& effects, double t, double ratio = 1) {
  const QSizeF size = effects.size();
  QImage image =
      transparentImage(static_cast<int>(size.width()), static_cast<int>(size.height()), ratio);
  QPainter painter(&image);
  effects.paint(painter, t);
  painter.end();
  return image;
}

// What one operation of a painter paints alone, antialiased, on a transparent canvas.
inline QImage paintedAlone(int width, int height, const std::function<void(QPainter&)>& operation,
                           double ratio = 1) {
  QImage image = transparentImage(width, height, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  operation(painter);
  painter.end();
  return image;
}

// The device pixel under a point, as a straight (not premultiplied) colour.
inline QColor pixel(const QImage& image, double x, double y) {
  const double ratio = image.devicePixelRatio();
  return image
      .pixelColor(static_cast<int>(std::floor(x * ratio)), static_cast<int>(std::floor(y * ratio)))
      .toRgb();
}

// The device pixel under a point as the image keeps it, premultiplied, for faint colours whose
// straight channels the rounding of 8 bits blurs.
inline QColor premultipliedPixel(const QImage& image, double x, double y) {
  const double ratio = image.devicePixelRatio();
  const QRgb raw =
      image.pixel(static_cast<int>(std::floor(x * ratio)), static_cast<int>(std::floor(y * ratio)));
  return QColor(qRed(raw), qGreen(raw), qBlue(raw), qAlpha(raw));
}

inline QColor premultiplied(const QColor& colour) {
  const double a = colour.alphaF();
  return QColor(static_cast<int>(std::lround(colour.red() * a)),
                static_cast<int>(std::lround(colour.green() * a)),
                static_cast<int>(std::lround(colour.blue() * a)), colour.alpha());
}

// A colour laid over another by source-over, in straight colours.
inline QColor over(const QColor& below, const QColor& above) {
  const double a = above.alphaF();
  const double b = below.alphaF();
  const double alpha = a + b * (1 - a);
  if (alpha <= 0) return QColor(0, 0, 0, 0);
  const auto channel = [&](double top, double bottom) {
    return static_cast<int>(std::lround((top * a + bottom * b * (1 - a)) / alpha * 255));
  };
  return QColor(channel(above.redF(), below.redF()), channel(above.greenF(), below.greenF()),
                channel(above.blueF(), below.blueF()), static_cast<int>(std::lround(alpha * 255)));
}

inline QColor rgb(std::uint32_t hex, double opacity = 1) { return Colour::srgb(hex, opacity); }
