/*
 * Paints one frame in layers: ground shadow, white band, ink underlay, pieces, face, bubble,
 * blanket and landing puff. The pieces the art supplies for the frame are both painted and
 * measured, since pose and apply take their pivots from the pieces' bounds. Each change of the
 * coordinate system sits between a save and a restore, so what follows the inner restore in draw
 * is painted unposed. When only the lively parts are asked for, draw poses the painter in the same
 * way and paints the face alone.
 */
#include "Drawing/CharacterDrawing.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QRectF>
#include <QTransform>

#include "Drawing/Blanket.h"
#include "Drawing/BodyPose.h"
#include "Drawing/PiecePainter.h"
#include "Faces/FaceDrawing.h"
#include "Faces/FaceView.h"
#include "Motion/Motion.h"
#include "Paint/RoundPen.h"
#include "Paint/TransparencyLayer.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"

namespace {

constexpr double faceScale = 1.22;
// The lowest ground line the shadow follows.
constexpr double lowestShadowGround = 124;

QRectF unitedBounds(std::span<const CharacterPiece> pieces) {
  // Uniting with a null rectangle gives the other one, so the first piece sets the bounds; without
  // pieces they stay null and the origin is (0, 0). Outline widths aren't counted.
  QRectF bounds;
  for (const CharacterPiece& piece : pieces) bounds |= piece.path.boundingRect();
  return bounds;
}

void turnAbout(QPainter& painter, QPointF centre, double degrees) {
  painter.translate(centre);
  painter.rotate(degrees);
  painter.translate(-centre);
}

// How far the drag has lifted the body, 0 at rest to 1 at the full lift of 1.06.
double liftProgress(const std::optional<DragPose>& drag) {
  // A lift of 1.03 gives 0.5. A lift below 1 counts as rest, and one above 1.06 goes past 1.
  return drag ? std::max(drag->lift - 1, 0.0) / 0.06 : 0;
}

}  // namespace

QPointF CharacterDrawing::origin(std::span<const CharacterPiece> pieces) {
  const QRectF bounds = unitedBounds(pieces);
  return {bounds.center().x(), bounds.bottom()};
}

void CharacterDrawing::apply(const DragPose& pose, QPainter& painter,
                             std::span<const CharacterPiece> pieces) {
  const QRectF bounds = unitedBounds(pieces);
  // Painter transforms act on the drawing in the reverse of their call order: the tilt about the
  // top centre comes first, then the scale about the bottom centre, then this shift. Called first,
  // the shift stays unscaled by the lift.
  painter.translate(0, pose.bob - pose.rise);
  const QPointF bottom(bounds.center().x(), bounds.bottom());
  painter.translate(bottom);
  painter.scale(pose.lift * pose.sx, pose.lift * pose.sy);
  painter.translate(-bottom);
  turnAbout(painter, {bounds.center().x(), bounds.top()}, pose.tilt);
}

CharacterPiece CharacterDrawing::bubble(QPointF faceCenter, double t, bool calm) {
  static constexpr std::array<Keyframe, 4> swell = {
      {{0, 0.45}, {0.6, 1.1}, {0.64, 1.12}, {1, 0.45}}};
  // Calm takes the phase that 0.5 s has in the 3.4 s cycle, in step with the pieces, which calm
  // also holds at 0.5.
  const double q = calm ? 0.5 / 3.4 : Motion::phase(t, 3.4);
  const double k = Motion::value(q, swell, true);
  // The bottom left corner of the circle's 13-unit box. Scaling about it makes the bubble grow up
  // and to the right, from 5.85 units across at 0.45 to 14.56 at 1.12.
  const QPointF corner = faceCenter + QPointF(8.5, 9.5);
  QPainterPath circle;
  circle.addEllipse(QRectF(faceCenter.x() + 8.5, faceCenter.y() - 3.5, 13, 13));
  // The path is scaled rather than the painter, so the line keeps its width of 2 at every size.
  const QTransform scaled = QTransform::fromTranslate(corner.x(), corner.y())
                                .scale(k, k)
                                .translate(-corner.x(), -corner.y());
  return {.path = scaled.map(circle), .fill = 0xDFF3FF, .line = 0x8CC6EA, .lineWidth = 2};
}

QRectF CharacterDrawing::groundShadow(double ground) {
  // A ground of 120 puts the shadow's top at y 119, while grounds of 124 and more all put it at
  // 123.
  const double gs = std::min(ground, lowestShadowGround);
  return {30, gs - 1, 80, 10};
}

void CharacterDrawing::draw(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const bool deepSleep = state.kind() == CorvelState::Kind::deepSleep;
  if (parts == FaceDrawing::Parts::lively) {
    // The pieces aren't painted here, but pose needs their bounds to put the face where the full
    // drawing has it.
    pose(painter, art.pieces(deepSleep, calm ? 0.5 : t));
    face(painter);
    painter.restore();
    return;
  }
  const double ground = art.ground();
  // The ground shadow's tenth of its colour, laid as a layer of the opaque colour at a tenth:
  // the raster engine fills an opaque colour and blends a layer in one go, where it would hand
  // a translucent fill this wide to its thread pool and wait.
  if (surface == Surface::blended) {
    const QRectF shadowRect = groundShadow(ground);
    TransparencyLayer::paint(painter, shadowRect, 0.1, [&](QPainter& layer) {
      QPainterPath shadow;
      shadow.addEllipse(shadowRect);
      layer.fillPath(shadow, Colour::srgb(0x5A2D48));
    });
  }

  const std::vector<CharacterPiece> body = art.pieces(deepSleep, calm ? 0.5 : t);
  const QPointF faceCenter = art.faceCenter();
  const std::optional<CharacterPiece> sleepBubble =
      deepSleep ? std::optional(bubble(faceCenter, t, calm)) : std::nullopt;
  const std::vector<CharacterPiece> blanket =
      deepSleep ? Blanket::forGround(ground) : std::vector<CharacterPiece>{};
  const auto paintBlanket = [&] {
    PiecePainter::stickerBorder(painter, blanket, 0, 0, surface);
    PiecePainter::pieces(painter, blanket, palette);
  };

  painter.save();
  pose(painter, body);
  // The bubble joins the pieces for the white band only. The pose above is measured from the body
  // alone, or the swelling bubble would shift the pivot and make the body wander.
  std::vector<CharacterPiece> bordered = body;
  if (sleepBubble) bordered.push_back(*sleepBubble);
  PiecePainter::stickerBorder(painter, bordered, outlineBoost, liftProgress(drag), surface);
  PiecePainter::inkUnderlay(painter, body, outlineBoost);
  PiecePainter::pieces(painter, body, palette);
  face(painter);
  if (sleepBubble) {
    painter.fillPath(sleepBubble->path, Colour::srgb(sleepBubble->fill.value_or(0xFFFFFF)));
    painter.strokePath(
        sleepBubble->path,
        roundPen(Colour::srgb(sleepBubble->line.value_or(0x000000)), sleepBubble->lineWidth));
  }
  if (deepSleep) {
    QPainterPath dot;
    dot.addEllipse(faceCenter + QPointF(13, 0), 1.6, 1.6);
    painter.fillPath(dot, Qt::white);
    // Carried, the blanket goes with the body; otherwise it lies still while the body breathes.
    if (drag) paintBlanket();
  }
  painter.restore();

  if (deepSleep && !drag) paintBlanket();
  if (drag) landingPuff(painter, std::min(ground, lowestShadowGround));
  painter.restore();
}

void CharacterDrawing::pose(QPainter& painter, std::span<const CharacterPiece> pieces) const {
  const BodyPose body = bodyPose.value_or(BodyPose::of(state, t, calm));
  // The share of the state's pose that shows during a drag. At 0.5 a turn of 4 degrees becomes 2
  // and a width of 1.08 becomes 1.04; at 0 only the drag pose is left.
  const double w = drag ? drag->stateMix : 1;
  // Called before the state's own transform, so the drag moves the body as already posed by its
  // state.
  if (drag) apply(*drag, painter, pieces);
  const QPointF o = origin(pieces);
  painter.translate(o + QPointF(body.dx, body.dy) * w);
  painter.scale(1 + (body.sx - 1) * w, 1 + (body.sy - 1) * w);
  painter.rotate(body.rot * w);
  painter.translate(-o);
}

void CharacterDrawing::face(QPainter& painter) const {
  // A carried character looks wide-eyed whatever fixedFace says, and fixedFace in turn wins over
  // the state's face.
  const FaceMode mode =
      drag && drag->carried ? FaceMode::wide : fixedFace.value_or(faceModeFor(state));
  painter.save();
  painter.translate(art.faceCenter() - FaceView::anchor(faceScale));
  FaceDrawing{.mode = mode,
              .skin = Colour::srgb(palette.body(art.skin())),
              .s = faceScale,
              .t = calm ? 0.5 : faceTime.value_or(t),
              .blinkT = faceTime.value_or(t),
              .ink = Palette::ink(),
              .white = Qt::white,
              .parts = parts}
      .draw(painter);
  painter.restore();
}

// Three puffs that drift out and rise as they fade.
void CharacterDrawing::landingPuff(QPainter& painter, double ground) const {
  // Reads drag unchecked, so it may be called only while a drag pose is set. A puff of exactly 0
  // or 1 draws nothing.
  const double c = drag->puff;
  if (c <= 0 || c >= 1) return;
  struct Puff {
    double side;
    double size;
  };
  static constexpr std::array<Puff, 3> puffs = {{{-1, 1}, {0, 0.8}, {1, 1}}};
  for (const Puff& puff : puffs) {
    // At c = 0.5 the outer puffs have radius 9.5 and lie at x 12 and 128, 2 units above the
    // ground; the middle one has radius 7.6 and lies 6 above it.
    const double r = (7 + 5 * c) * puff.size;
    const QPointF centre(70 + (50 + 16 * c) * puff.side,
                         ground + 1 - 6 * c - (puff.side == 0 ? 4 : 0));
    QPainterPath circle;
    circle.addEllipse(centre, r, r);
    painter.fillPath(circle, Colour::srgb(0xFFFFFF, 0.95 * (1 - c)));
    painter.strokePath(circle, roundPen(Colour::srgb(Palette::inkHex, 0.45 * (1 - c)), 1.6));
  }
}
