#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "Scenes/ScenePainter.h"

// The evening scene: a banded sky with a rainbow, a low sun and two clouds, behind two pale hills
// that hide the sun's lower part.
namespace SunsetCloudsScene {

QPointF rainbowCenter(const ScenePainter& scene);
// The outer edge's radius, taken from the tighter of the width and the height.
double rainbowRadius(const ScenePainter& scene);
// The upper half of the circle of `radius` round the rainbow's centre, from its leftmost point
// over the top to its rightmost.
QPainterPath rainbowArc(const ScenePainter& scene, double radius);

void draw(QPainter& painter, const ScenePainter& scene);

}  // namespace SunsetCloudsScene
