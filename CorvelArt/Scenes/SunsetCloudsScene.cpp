/*
 * Paints the sunset from back to front: sky, rainbow, sun, clouds, far hill, near hill, sparkles.
 * Positions are fractions of the canvas, while pen widths and most sizes follow the scene's unit.
 * The rainbow's bands and both its edge lines come from one centre and one outer radius, so they
 * move together.
 */
#include "Scenes/SunsetCloudsScene.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include <QRectF>

#include "Palette/Colour.h"
#include "Shapes/Shapes.h"

namespace {

// Bands of 0.13 of the height, each a point taller than its step so that no seam shows; the
// last reaches the bottom.
constexpr std::array<std::uint32_t, 5> skyBands{0xFFB9D0, 0xFFC4C9, 0xFFCFBF, 0xFFDAB8, 0xFFE4C2};
constexpr double skyBandHeight = 0.13;

constexpr std::array<std::uint32_t, 6> rainbowBands{0xFFB3C1, 0xFFD2A6, 0xFFF0A6,
                                                    0xCDEEBD, 0xBFDCFF, 0xD8C9FF};
constexpr double rainbowOpacity = 0.9;

struct PlacedCloud {
  QPointF at;
  double scale;
};
constexpr std::array<PlacedCloud, 2> clouds{{{{0.10, 0.12}, 0.7}, {{0.88, 0.10}, 0.55}}};

// The far ridge's points lie between 0.54 and 0.61 of the height, above the near one's at 0.65 to
// 0.7, so a strip of the far hill stays in sight.
constexpr std::array<QPointF, 9> farHill{{{0, 0.6},
                                          {0.1, 0.55},
                                          {0.22, 0.6},
                                          {0.36, 0.56},
                                          {0.5, 0.61},
                                          {0.64, 0.55},
                                          {0.78, 0.6},
                                          {0.9, 0.54},
                                          {1, 0.58}}};
constexpr std::array<QPointF, 8> nearHill{{{0, 0.7},
                                           {0.14, 0.66},
                                           {0.3, 0.7},
                                           {0.46, 0.66},
                                           {0.62, 0.7},
                                           {0.78, 0.65},
                                           {0.92, 0.69},
                                           {1, 0.66}}};

struct Sparkle {
  QPointF at;
  double radius;  // in units
};
constexpr std::array<Sparkle, 4> sparkles{{
    {{0.30, 0.08}, 5},
    {{0.42, 0.22}, 3.5},
    {{0.72, 0.05}, 4},
    {{0.95, 0.20}, 3.5},
}};

void paintSky(QPainter& painter, const ScenePainter& scene) {
  const double w = scene.width;
  const double h = scene.height;
  for (std::size_t i = 0; i < skyBands.size(); ++i) {
    // At a height of 360 the step is 46.8: the first four bands are 47.8 tall, and the last starts
    // at 187.2 and takes the remaining 172.8.
    const double top = static_cast<double>(i) * skyBandHeight * h;
    const bool last = i + 1 == skyBands.size();
    const double bandHeight = last ? h - top : skyBandHeight * h + 1;
    painter.fillRect(QRectF(0, top, w, bandHeight), Colour::srgb(skyBands[i]));
  }
}

void paintRainbow(QPainter& painter, const ScenePainter& scene) {
  const double u = scene.unit();
  const double outer = SunsetCloudsScene::rainbowRadius(scene);
  for (std::size_t i = 0; i < rainbowBands.size(); ++i) {
    // The radius of a band's middle line, the bands being 8 units apart. With an outer radius of
    // 201.6 and a unit of 1 the middles run from 197.6 down to 157.6, so the last band ends near
    // 153.6, where the inner edge is drawn, 48 units in. The extra half point of pen width makes
    // neighbours overlap.
    const double radius = outer - 8 * u * static_cast<double>(i) - 4 * u;
    painter.strokePath(
        SunsetCloudsScene::rainbowArc(scene, radius),
        ScenePainter::plainPen(Colour::srgb(rainbowBands[i], rainbowOpacity), 8 * u + 0.5));
  }
  // Drawn after the bands, since each edge line straddles a band's border and would otherwise be
  // partly covered.
  const QPen edge = scene.inkPen(ScenePainter::outlineWidth * u);
  painter.strokePath(SunsetCloudsScene::rainbowArc(scene, outer), edge);
  painter.strokePath(SunsetCloudsScene::rainbowArc(scene, outer - 48 * u), edge);
}

}  // namespace

namespace SunsetCloudsScene {

QPointF rainbowCenter(const ScenePainter& scene) { return scene.at(0.5, 0.66); }

double rainbowRadius(const ScenePainter& scene) {
  // With the centre at 0.66 of the height, the arc's top stays at or below 0.10 of it, and its
  // sides within 0.14 to 0.86 of the width. A 600 by 360 canvas gives min(216, 201.6) = 201.6.
  return std::min(0.36 * scene.width, 0.56 * scene.height);
}

QPainterPath rainbowArc(const ScenePainter& scene, double radius) {
  const QPointF c = rainbowCenter(scene);
  const QRectF circle(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  arc.setFillRule(Qt::WindingFill);
  // Qt's angles turn counter-clockwise on screen from three o'clock: from nine o'clock, a turn of
  // -180 degrees passes over the top.
  arc.arcMoveTo(circle, 180);
  arc.arcTo(circle, 180, -180);
  return arc;
}

void draw(QPainter& painter, const ScenePainter& scene) {
  const double u = scene.unit();
  paintSky(painter, scene);
  paintRainbow(painter, scene);
  scene.fillAndOutline(painter, ScenePainter::Circle{scene.at(0.5, 0.62), 34 * u}.path(), 0xFFC79C);
  for (const PlacedCloud& cloud : clouds)
    scene.cloud(painter, scene.at(cloud.at.x(), cloud.at.y()), cloud.scale, 0xFFF7FA);
  scene.fillAndOutline(painter, scene.hill(farHill), 0xFFE9F0);
  scene.fillAndOutline(painter, scene.hill(nearHill), 0xFFF6F9);
  const QColor sparkle = Colour::srgb(0xFFF6C8);
  for (const Sparkle& s : sparkles)
    painter.fillPath(Shapes::spark(scene.at(s.at.x(), s.at.y()), s.radius * u), sparkle);
}

}  // namespace SunsetCloudsScene
