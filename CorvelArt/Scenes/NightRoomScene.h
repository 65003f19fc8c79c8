#pragma once

#include <cstdint>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "Scenes/ScenePainter.h"

// The night scene: a striped wall with a window on stars and a crescent moon, a potted plant and
// a floor lamp standing on the floor, an oval rug, and string lights across the top.
namespace NightRoomScene {

// The window's glass, 160 units wide and centred whatever the canvas's width.
QRectF glass(const ScenePainter& scene);
// The glass grown by 8 units on every side.
QRectF frame(const ScenePainter& scene);
// The wallpaper's stripes, left to right.
std::vector<QRectF> stripes(const ScenePainter& scene);
QPointF moonCenter(const ScenePainter& scene);
// The disc less a smaller one up and to its right.
QPainterPath moon(const ScenePainter& scene);
// The heights of the floor's board lines, top to bottom.
std::vector<double> floorBoardRows(const ScenePainter& scene);

// One span of the string lights' wire, a quadratic curve sagging between two points.
struct Wire {
  QPointF from;
  QPointF control;
  QPointF to;

  QPointF pointAt(double t) const;
  bool operator==(const Wire&) const = default;
};

struct Bulb {
  // Where it hangs from the wire.
  QPointF onWire;
  QPointF center;
  QSizeF size;
  std::uint32_t hex = 0;

  bool operator==(const Bulb&) const = default;
};

inline constexpr int bulbsPerWire = 5;

std::vector<Wire> wires(const ScenePainter& scene);
// Every wire's bulbs in turn, the colours running on from one wire to the next.
std::vector<Bulb> bulbs(const ScenePainter& scene);

// `base` is the middle of the pot's bottom edge.
void plant(QPainter& painter, const ScenePainter& scene, QPointF base);
// `base` is the centre of the lamp's foot.
void lamp(QPainter& painter, const ScenePainter& scene, QPointF base);
void stringLights(QPainter& painter, const ScenePainter& scene);

void draw(QPainter& painter, const ScenePainter& scene);

}  // namespace NightRoomScene
