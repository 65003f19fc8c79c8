#pragma once

#include <QPainter>

#include "Scenes/ScenePainter.h"

// The day scene: a pink sky with a stickered sun and three clouds over two green hills with
// flowers and grass tufts.
namespace MeadowScene {

// Keeps its size and its distance from the top right corner whatever the canvas's shape.
ScenePainter::Circle sun(const ScenePainter& scene);

void draw(QPainter& painter, const ScenePainter& scene);

}  // namespace MeadowScene
