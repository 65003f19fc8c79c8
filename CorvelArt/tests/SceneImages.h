#pragma once

#include <cmath>
#include <cstdint>

#include <QColor>
#include <QImage>

#include "ArtImages.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Scenes/ScenePainter.h"

// The colour of the point at (x, y), whatever the image's ratio.
inline QColor pointColour(const QImage& image, double x, double y) {
  return meanPremultiplied(image, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// A painter for a canvas of that size with the scenes' ink, 60 % of the art's.
inline ScenePainter scenePainter(double width, double height) {
  return {width, height, Colour::srgb(Palette::inkHex, 0.6)};
}

// The scenes' ink laid on an opaque colour.
inline QColor inkOver(std::uint32_t hex) {
  return Colour::mixed(opaque(hex), opaque(Palette::inkHex), 0.6).toRgb();
}
