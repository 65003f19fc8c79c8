/*
 * Paints the neutral creature in layers: a faint shadow ellipse, the sticker group of body, shine
 * and face, then the badge on top. Positions scale with the size, and the painter's state is saved
 * and restored around it all.
 */
#include "Sheets/PlaceholderCharacter.h"

#include <QPen>

#include "Badges/StateBadge.h"
#include "Faces/FaceView.h"
#include "Paint/Sticker.h"
#include "Palette/Palette.h"
#include "Sheets/DomeBody.h"
#include "Sheets/DomeShine.h"

namespace {

QPen roundPen(const QColor& colour, double width) {
  QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pen.setMiterLimit(10);
  return pen;
}

}  // namespace

// Puts point (23, 10) of the face's own units at (70, 84) in the box; at size 140 the origin is
// (41.94, 71.8).
QPointF PlaceholderCharacter::faceOrigin() const {
  return {70 * unit() - 23 * faceScale(), 84 * unit() - 10 * faceScale()};
}

// Sets the right edge four units past the box: at size 140 the badge is 42 high and 65.33 wide, so
// x is 78.67.
QPointF PlaceholderCharacter::badgeOrigin() const {
  return {size + 4 * unit() - 56 * badgeHeight() / 36, 2 * unit()};
}

void PlaceholderCharacter::paint(QPainter& painter, double t, Surface surface) const {
  const double u = unit();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);

  QColor shadow = Palette::stickerShadow();
  shadow.setAlphaF(shadow.alphaF() * 0.45f);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shadow);
  painter.drawEllipse(QRectF(28 * u, 113 * u, 84 * u, 10 * u));

  const QRectF box(QPointF(), boxSize());
  const auto group = [&](QPainter& layer) {
    layer.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = DomeBody().path(box);
    layer.fillPath(body, skin);
    layer.strokePath(body, roundPen(Palette::ink(), 3.2 * u));
    QColor shine(Qt::white);
    shine.setAlphaF(0.85f);
    layer.strokePath(DomeShine().path(box), roundPen(shine, 4 * u));
    layer.save();
    layer.translate(faceOrigin());
    FaceView{mode, skin, faceScale()}.paint(layer, t);
    layer.restore();
  };
  Sticker::sticker(painter, box, group, surface);

  if (badge) {
    painter.translate(badgeOrigin());
    StateBadge::canvas(painter, *badge, badgeHeight(), t, surface);
  }
  painter.restore();
}
