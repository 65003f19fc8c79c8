/*
 * Composes the icon from back to front: the tile with its shadow, its gradient, the gloss, the
 * ground shadow and last the pudding. forPixels settles the tile and the pudding's proportions,
 * and draw derives its other lengths from the tile's width, so the picture scales with it.
 */
#include "Icon/AppIconDrawing.h"

#include <algorithm>

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>

#include "Characters/CharacterArtwork.h"
#include "Characters/CharacterID.h"
#include "Drawing/CharacterDrawing.h"
#include "Faces/FaceMode.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/ShadowLayer.h"
#include "Palette/CharacterPalette.h"
#include "State/CorvelState.h"

namespace {

QColor rgb(int red, int green, int blue, double opacity = 1) {
  QColor colour(red, green, blue);
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

// The pudding's art box, (20, 43, 100, 79) in design units, has this centre.
constexpr QPointF artCentre(70, 82.5);
// The art's ground line, where the ground shadow lies.
constexpr double artGround = 112;

}  // namespace

AppIconDrawing AppIconDrawing::forPixels(int pixels) {
  const double p = pixels;
  // At 1024 pixels the margin is 100 and the tile 824 wide; at 16 they are 1.5625 and 12.875, left
  // unrounded.
  const double margin = p * 100 / 1024;
  const QRectF tile(margin, margin, p - 2 * margin, p - 2 * margin);
  if (pixels <= 16) return {tile, 0.8, 6};
  if (pixels <= 32) return {tile, 0.82, 4};
  if (pixels <= 64) return {tile, 0.78, 1.5};
  return {tile, 0.7, 0};
}

void AppIconDrawing::draw(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = tile.width();
  const double x = tile.x();
  const double y = tile.y();
  const QPainterPath tilePath = continuousRoundedRect(tile, 0.225 * w);

  ShadowLayer::paint(
      painter, tile, [&](QPainter& group) { group.fillPath(tilePath, rgb(251, 217, 231)); },
      rgb(90, 45, 72, 0.22), 0.02 * w, QPointF(0, 0.012 * w));

  // The tile is square, so its width also serves as the height the gradient runs down.
  QLinearGradient face(x, y, x, y + w);
  face.setColorAt(0, rgb(255, 243, 247));
  face.setColorAt(0.5, rgb(251, 217, 231));
  face.setColorAt(1, rgb(243, 196, 218));
  painter.fillPath(tilePath, face);

  painter.save();
  painter.setClipPath(tilePath);
  QRadialGradient gloss(QPointF(x + 0.5 * w, y - 0.05 * w), 0.6 * w);
  gloss.setColorAt(0, rgb(255, 255, 255, 0.55));
  gloss.setColorAt(1, rgb(255, 255, 255, 0));
  QPainterPath glossPath;
  // The ellipse ends 0.4 w below the tile's top, before the gradient runs out at 0.55 w, so a
  // faint edge of the gloss stays visible there.
  glossPath.addEllipse(QRectF(x - 0.1 * w, y - 0.55 * w, 1.2 * w, 0.95 * w));
  painter.fillPath(glossPath, gloss);
  painter.restore();

  // The art box is 100 units wide, so k is painter units per design unit: 0.7 × 824 / 100 = 5.768
  // at 1024 pixels.
  const double k = characterScale * w / 100;
  const QPointF c(x + 0.5 * w, y + 0.53 * w);
  const QRectF ground(c.x() - 46 * k, c.y() + (artGround - artCentre.y()) * k - 2 * k, 92 * k,
                      14 * k);
  ShadowLayer::paintShadowOnly(
      painter, ground,
      [&](QPainter& group) {
        QPainterPath ellipse;
        ellipse.addEllipse(ground);
        // The blur has a floor of 0.5, which takes over for tiles narrower than about 27.8.
        group.fillPath(ellipse, Qt::black);
      },
      rgb(138, 61, 99, 0.16), std::max(0.018 * w, 0.5));

  // With the scaling applied after this move, artCentre lands exactly on c.
  painter.translate(c - artCentre * k);
  painter.scale(k, k);
  const CharacterDrawing pudding{.art = CharacterArtwork::art(CharacterID::pudding),
                                 .palette = CharacterPalette(),
                                 .state = CorvelState::unknown(),
                                 .t = 0.5,
                                 .calm = true,
                                 .drag = std::nullopt,
                                 .fixedFace = FaceMode::happy,
                                 .outlineBoost = outline};
  pudding.draw(painter);
  painter.restore();
}
