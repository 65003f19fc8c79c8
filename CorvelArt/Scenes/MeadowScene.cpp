/*
 * Paints a daytime landscape from constant tables of positions and colours, back to front, so each
 * layer covers what it overlaps. Positions in the tables go through scene.at or scene.hill, while
 * sizes are multiples of scene.unit(). The sun alone is placed by its own function, which callers
 * can also use to learn where it is. Nothing is kept between calls.
 */
#include "Scenes/MeadowScene.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "Paint/RoundPen.h"
#include "Palette/Colour.h"

namespace {

struct PlacedCloud {
  QPointF at;
  double scale;
};

constexpr std::array<PlacedCloud, 3> clouds{{
    {{0.09, 0.10}, 0.8},
    {{0.47, 0.07}, 0.6},
    {{0.74, 0.15}, 0.45},
}};

constexpr std::array<QPointF, 6> backHill{
    {{0, 0.42}, {0.18, 0.35}, {0.38, 0.41}, {0.6, 0.34}, {0.82, 0.4}, {1, 0.36}}};
constexpr std::array<QPointF, 5> frontHill{
    {{0, 0.5}, {0.25, 0.46}, {0.5, 0.49}, {0.75, 0.45}, {1, 0.49}}};

constexpr std::array<QPointF, 7> backFlowers{{{0.06, 0.41},
                                              {0.14, 0.38},
                                              {0.31, 0.40},
                                              {0.47, 0.39},
                                              {0.63, 0.37},
                                              {0.76, 0.40},
                                              {0.93, 0.38}}};
// Taken in turn by flower index, so the seven back flowers begin and end with pink.
constexpr std::array<std::uint32_t, 2> backPetals{0xFFB3C8, 0xFFFFFF};

constexpr std::array<QPointF, 6> tufts{
    {{0.04, 0.62}, {0.96, 0.66}, {0.03, 0.88}, {0.97, 0.90}, {0.22, 0.55}, {0.78, 0.54}}};

struct FrontFlower {
  QPointF at;
  std::uint32_t petals;
};
constexpr std::array<FrontFlower, 4> frontFlowers{{
    {{0.06, 0.74}, 0xFFC7D6},
    {{0.95, 0.78}, 0xFFF2A8},
    {{0.92, 0.58}, 0xFFC7D6},
    {{0.08, 0.55}, 0xFFF2A8},
}};

constexpr std::uint32_t flowerCenterHex = 0xFFD84D;

// The border goes down first, the filled disc over it and the gleam last; in another order the
// disc would hide the gleam.
void paintSun(QPainter& painter, const ScenePainter& scene) {
  const double u = scene.unit();
  const ScenePainter::Circle sun = MeadowScene::sun(scene);
  const std::array<QPainterPath, 1> paths{sun.path()};
  scene.stickerBorder(painter, paths, 7.4 * u);
  scene.fillAndOutline(painter, paths.front(), 0xFFE58F);

  const QPointF s = sun.center;
  // The curve's points, control point included, lie within 17 units of the centre, well inside the
  // 22-unit disc, so the highlight stays on the sun.
  QPainterPath gleam;
  gleam.setFillRule(Qt::WindingFill);
  gleam.moveTo(s + QPointF(-13, -3) * u);
  gleam.quadTo(s + QPointF(-12, -12) * u, s + QPointF(-4, -14) * u);
  painter.strokePath(gleam, roundPen(Colour::srgb(0xFFFFFF, 0.9), 3.2 * u));
}

// Three open blades: two bent outwards, one straight up between them.
QPainterPath tuft(QPointF base, double u) {
  const double x = base.x();
  const double y = base.y();
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.moveTo(x - 6 * u, y);
  path.quadTo(x - 6 * u, y - 5 * u, x - 3 * u, y - 8 * u);
  // Each moveTo starts a separate subpath; without it the blades would be joined by a line.
  path.moveTo(x, y);
  path.lineTo(x, y - 10 * u);
  path.moveTo(x + 6 * u, y);
  path.quadTo(x + 6 * u, y - 5 * u, x + 3 * u, y - 8 * u);
  return path;
}

}  // namespace

namespace MeadowScene {

// With a unit of 1 and a width of 300 the centre is (266, 30), which leaves 12 points to the right
// edge and 8 to the top.
ScenePainter::Circle sun(const ScenePainter& scene) {
  const double u = scene.unit();
  return {{scene.width - 34 * u, 30 * u}, 22 * u};
}

void draw(QPainter& painter, const ScenePainter& scene) {
  const double u = scene.unit();
  const double w = scene.width;
  const double h = scene.height;

  scene.fillAll(painter, 0xFFDCE8);
  // A paler band from 0.26 to 0.46 of the height. The back hill's ridge points, at 0.34 to 0.42,
  // fall within it, so the hill has to be painted afterwards.
  painter.fillRect(QRectF(0, 0.26 * h, w, 0.2 * h), Colour::srgb(0xFFE7EF));
  paintSun(painter, scene);
  for (const PlacedCloud& cloud : clouds)
    scene.cloud(painter, scene.at(cloud.at.x(), cloud.at.y()), cloud.scale, 0xFFFAFC);

  scene.fillAndOutline(painter, scene.hill(backHill), 0xBFE6AE);
  // These flowers come before the front hill, so that it covers any part of them reaching below
  // its ridge.
  for (std::size_t i = 0; i < backFlowers.size(); ++i) {
    scene.flower(painter, scene.at(backFlowers[i].x(), backFlowers[i].y()), 6 * u,
                 backPetals[i % backPetals.size()], flowerCenterHex);
  }

  scene.fillAndOutline(painter, scene.hill(frontHill), 0xD9F2C9);
  const QPen grass = roundPen(Colour::srgb(0x8FCF86), 2.2 * u);
  for (const QPointF& at : tufts) painter.strokePath(tuft(scene.at(at.x(), at.y()), u), grass);
  for (const FrontFlower& flower : frontFlowers) {
    scene.flower(painter, scene.at(flower.at.x(), flower.at.y()), 5 * u, flower.petals,
                 flowerCenterHex);
  }
}

}  // namespace MeadowScene
