/*
 * Hands over no blink time, so the blink follows `t` too.
 */
#include "Faces/FaceView.h"

#include <optional>

#include "Faces/FaceDrawing.h"
#include "Palette/Palette.h"

void FaceView::paint(QPainter& painter, double t) const {
  FaceDrawing{mode, skin, scale, t, std::nullopt, Palette::ink(), Qt::white}.draw(painter);
}
