#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "ArtImages.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Scene/SceneKind.h"
#include "Scenes/SceneLayer.h"
#include "Scenes/ScenePainter.h"
#include "Scenes/SceneView.h"
#include "Text/EnumText.h"

// A scene view painted into a transparent image of its canvas's size.
inline QImage paintedScene(const SceneView& view, int width, int height, double ratio = 1) {
  QImage image = transparentImage(width, height, ratio);
  QPainter painter(&image);
  view.paint(painter, QRectF(0, 0, width, height));
  painter.end();
  return image;
}

inline QImage paintedScene(SceneKind kind, int width, int height, double ratio = 1) {
  return paintedScene(SceneView(kind, kind, 0), width, height, ratio);
}

// The colour of the point at (x, y), whatever the image's ratio.
inline QColor pointColour(const QImage& image, double x, double y) {
  return meanPremultiplied(image, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// The painter the scenes get on a canvas of that size.
inline ScenePainter scenePainter(double width, double height) {
  return {width, height, Colour::srgb(Palette::inkHex, SceneLayer::inkOpacity)};
}

// The scenes' ink laid on an opaque colour.
inline QColor inkOver(std::uint32_t hex) {
  return Colour::mixed(opaque(hex), opaque(Palette::inkHex), SceneLayer::inkOpacity).toRgb();
}

inline std::string sceneName(SceneKind kind) { return std::string(toString(kind)); }
