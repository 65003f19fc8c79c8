#include "FaceView.h"

#include <optional>

#include "Faces/FaceDrawing.h"
#include "Palette/Palette.h"

void FaceView::paint(QPainter& painter, double t) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  FaceDrawing{mode, skin, scale, t, std::nullopt, Palette::ink(), Qt::white}.draw(painter);
  painter.restore();
}
