/*
 * Paints a face from its mode and its times: blush, two eyes, a mouth and, for one mode, a sweat
 * drop. FaceDrawing::draw scales the painter to face units and decides which parts the still and
 * the lively pass get, then FacePainter paints them, choosing the shapes by mode. The motion comes
 * from functions of time alone, so nothing has to be advanced between frames. Shapes that are
 * turned or moved are kept as constant paths, with the painter transformed around them.
 */
#include "Faces/FaceDrawing.h"

#include <array>
#include <cmath>
#include <numbers>

#include <QPainterPath>
#include <QPolygonF>

#include "Motion/Motion.h"
#include "Paint/StrokeOutlines.h"
#include "Palette/Palette.h"
#include "Shapes/Shapes.h"

namespace {

constexpr double eyeLine = 10;
// This period and the next serve both the motion and stillCycle, so the cycle reported there can't
// drift from the one drawn.
constexpr double lidPeriod = 3.2;
constexpr double glancePeriod = 2.4;
constexpr double thickLine = 3.2;
constexpr double wobblyLine = 2.8;

// The dizzy eye's spiral about (0, 0) before it turns, its angles times `turn`.
template <int turn>
const QPainterPath& spiralAtRest() {
  // Each value of turn has its own path, built on first use and kept from then on.
  static const QPainterPath made = [] {
    constexpr int steps = 90;
    QPolygonF points;
    for (int i = 0; i <= steps; ++i) {
      // The radius grows from 0.3 to 5.8 while the angle covers 2.9 pi, nearly one and a half
      // turns, in 90 straight steps.
      const double r = 0.3 + 5.5 * i / steps;
      const double angle = 2.9 * std::numbers::pi * i / steps * turn;
      points << QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    return path;
  }();
  return made;
}

// Paints in face units; every helper leaves the painter's pen and brush as it found them.
class FacePainter {
 public:
  // Only references are kept, so the painter and the face must outlive this object.
  FacePainter(QPainter& painter, const FaceDrawing& face) : painter_(painter), face_(face) {}

  void fill(const QPainterPath& path, const QColor& colour) { painter_.fillPath(path, colour); }
  void fillEllipse(QPointF centre, double rx, double ry, const QColor& colour) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    fill(path, colour);
  }
  void stroke(const QPainterPath& path, double width) {
    StrokeOutlines::stroke(painter_, path, face_.ink, width);
  }
  void arc(QPointF from, QPointF control, QPointF to, double width) {
    QPainterPath path(from);
    path.quadTo(control, to);
    stroke(path, width);
  }
  void line(QPointF from, QPointF to, double width) {
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, width);
  }

  // The eye is centred on x; side is -1 for the left eye and 1 for the right, and mirrors what
  // differs between them.
  void eye(double x, double side) {
    const FaceMode mode = face_.mode;
    const QColor& ink = face_.ink;
    const QColor& white = face_.white;
    switch (mode) {
      case FaceMode::open: {
        // The blink squeezes the eye and its highlight towards the eye line: at 0.1 the half
        // height of 4.7 shrinks to 0.47. Without a blink time of its own it follows t.
        const double k = FaceDrawing::blink(face_.blinkT.value_or(face_.t));
        painter_.save();
        painter_.translate(x, eyeLine);
        painter_.scale(1, k);
        painter_.translate(-x, -eyeLine);
        fillEllipse({x, eyeLine}, 3.7, 4.7, ink);
        fillEllipse({x - 1.2, 8.2}, 1.5, 1.5, white);
        painter_.restore();
        break;
      }
      case FaceMode::wide:
        fillEllipse({x, eyeLine}, 4.6, 5.8, ink);
        fillEllipse({x - 1.5, 7.8}, 1.9, 1.9, white);
        fillEllipse({x + 1.6, 12}, 0.9, 0.9, white);
        break;
      case FaceMode::happy:
        arc({x - 4.5, 11.5}, {x, 5.5}, {x + 4.5, 11.5}, thickLine);
        break;
      case FaceMode::half: {
        fillEllipse({x, 10.5}, 3.7, 4.2, ink);
        painter_.save();
        // The lid hangs from y = 5 and stretches down from there: its edge at 10.6 comes to about
        // 9.8 at a scale of 0.85 and 11.3 at 1.12. It hides the top of the eye by painting skin
        // over it, so it must come after the eye, and skin must match the body colour around it.
        painter_.translate(x, 5);
        painter_.scale(1, FaceDrawing::lid(face_.t));
        painter_.translate(-x, -5);
        painter_.fillRect(QRectF(QPointF(x - 5, 5), QPointF(x + 5, 10.6)), face_.skin);
        line({x - 4.4, 10.6}, {x + 4.4, 10.6}, thickLine);
        painter_.restore();
        break;
      }
      case FaceMode::closed:
        arc({x - 4.5, 9.5}, {x, 13.8}, {x + 4.5, 9.5}, thickLine);
        break;
      case FaceMode::sweaty:
        // The brow's outer end is the lower one on both eyes, as side swaps the ends.
        line({x + 4.4 * side, 4.6}, {x - 3.6 * side, 2.4}, wobblyLine);
        fillEllipse({x, 10.4}, 3.5, 4.3, ink);
        fillEllipse({x - 1.1, 8.7}, 1.4, 1.4, white);
        break;
      case FaceMode::dizzy: {
        // The right eye's angles are negated, so the two spirals turn opposite ways. Each is
        // one constant spiral turned by the painter, so that its stroke's outline is kept.
        const double turn = side > 0 ? -1 : 1;
        painter_.save();
        painter_.translate(x, eyeLine);
        // The spiral's angle is in radians and the painter turns in degrees: a quarter of the
        // cycle gives 90 for the left eye and -90 for the right.
        painter_.rotate(turn * FaceDrawing::spiral(face_.t) * 180 / std::numbers::pi);
        StrokeOutlines::strokeDense(painter_, side > 0 ? spiralAtRest<-1>() : spiralAtRest<1>(),
                                    face_.ink, 2);
        painter_.restore();
        break;
      }
      case FaceMode::curious: {
        // The highlight travels further than the eye, 2.4 units against 1.9 at a full glance, so
        // it also shifts within the eye. Only the right eye gets a raised brow.
        const double g = FaceDrawing::glance(face_.t);
        fillEllipse({x + 1.9 * g, eyeLine}, 3.9, 4.9, ink);
        fillEllipse({x + 1.9 * g - 1.2 + 0.5 * g, 8.1}, 1.6, 1.6, white);
        if (side > 0) arc({x - 3.6, 3}, {x, 0}, {x + 3.8, 2.6}, 2.6);
        break;
      }
    }
  }

  void mouth() {
    const QColor& ink = face_.ink;
    switch (face_.mode) {
      case FaceMode::open:
        arc({20, 17}, {23, 20.6}, {26, 17}, thickLine);
        break;
      case FaceMode::wide:
        fillEllipse({23, 19}, 3, 3.8, ink);
        fillEllipse({23, 20.8}, 1.8, 1.3, Palette::tongue());
        break;
      case FaceMode::happy: {
        // The stroke widens the filled mouth and the tongue goes on last, or the ink would cover
        // it.
        QPainterPath laugh({18, 16.5});
        laugh.quadTo({23, 25}, {28, 16.5});
        laugh.closeSubpath();
        fill(laugh, ink);
        stroke(laugh, thickLine);
        fillEllipse({23, 20.6}, 2.2, 1.4, Palette::tongue());
        break;
      }
      case FaceMode::half:
        line({20.8, 18}, {25.2, 18}, thickLine);
        break;
      case FaceMode::closed:
        fillEllipse({23, 18.5}, 1.8, 1.5, ink);
        break;
      case FaceMode::sweaty: {
        QPainterPath wobble({19.4, 18.6});
        wobble.quadTo({21.2, 16.6}, {23, 18.6});
        wobble.quadTo({24.8, 20.6}, {26.6, 18.6});
        stroke(wobble, wobblyLine);
        break;
      }
      case FaceMode::dizzy: {
        QPainterPath wave({19, 18.8});
        wave.quadTo({20, 17}, {21, 18.8});
        wave.quadTo({22, 20.6}, {23, 18.8});
        wave.quadTo({24, 17}, {25, 18.8});
        wave.quadTo({26, 20.6}, {27, 18.8});
        stroke(wave, wobblyLine);
        break;
      }
      case FaceMode::curious:
        fillEllipse({23.8, 18.6}, 1.7, 2, ink);
        break;
    }
  }

  // Swells in beside the right eye, slides down 8 units and fades, once every 1.6 s.
  void sweatDrop() {
    // The drop grows in place for the first 15 % of the cycle, falls until 85 % and has faded out
    // by 95 %. Its opacity is 0 at both ends, which hides the jump back to the top and to the
    // small size.
    static constexpr std::array<Keyframe, 4> fall = {{{0, 0}, {0.15, 0}, {0.85, 1}, {1, 1}}};
    static constexpr std::array<Keyframe, 3> size = {{{0, 0.3}, {0.15, 1}, {1, 1}}};
    static constexpr std::array<Keyframe, 5> opacity = {
        {{0, 0}, {0.1, 1}, {0.7, 1}, {0.95, 0}, {1, 0}}};
    const double p = Motion::phase(face_.t, 1.6);
    const QPointF centre(42.2, 6 + 8 * Motion::value(p, fall, true));
    const double z = Motion::value(p, size, true);
    painter_.save();
    // Multiplied into the opacity already set, so a face painted faded keeps its drop equally
    // faded.
    painter_.setOpacity(painter_.opacity() * Motion::value(p, opacity, true));
    painter_.translate(centre);
    painter_.scale(z, z);
    // One drop about the origin, moved by the painter, so that its stroke's outline is kept.
    static const QPainterPath drop = Shapes::teardrop({0, 0}, 2.6, 2.1);
    fill(drop, Palette::sweat());
    stroke(drop, 2.2);
    fillEllipse({-1, -0.3}, 0.7, 1, face_.white);
    painter_.restore();
  }

 private:
  QPainter& painter_;
  const FaceDrawing& face_;
};

}  // namespace

void FaceDrawing::draw(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(s, s);
  FacePainter face(painter, *this);
  // Lively eyes take the mouth with them, whose antialiased edge meets theirs, so that drawn
  // over a picture of the still parts the face is painted in the same order.
  const bool livelyEyes = mode == FaceMode::open || mode == FaceMode::dizzy;
  // With all parts asked for, both flags are true.
  const bool still = parts != Parts::lively;
  const bool lively = parts != Parts::still;
  if (still) {
    face.fillEllipse({7, 15}, 4.4, 2.6, Palette::blush());
    face.fillEllipse({39, 15}, 4.4, 2.6, Palette::blush());
  }
  // Eyes and mouth belong to exactly one of the two passes, so a still picture with the lively
  // parts painted over it has them once.
  if (livelyEyes ? lively : still) {
    face.eye(13, -1);
    face.eye(33, 1);
    face.mouth();
  }
  // This mode's eyes are in the still pass, and only its drop is lively.
  if (mode == FaceMode::sweaty && lively) face.sweatDrop();
  painter.restore();
}

// These two modes move their eyes within the still pass, so a picture of the still parts holds for
// one moment of this cycle only. The other modes' still parts don't change with time.
std::optional<double> FaceDrawing::stillCycle(FaceMode mode) {
  switch (mode) {
    case FaceMode::curious:
      return glancePeriod;
    case FaceMode::half:
      return lidPeriod;
    default:
      return std::nullopt;
  }
}

// Has to name the modes for which draw paints something in the lively pass; a mode added there
// must be added here.
bool FaceDrawing::hasLively(FaceMode mode) {
  return mode == FaceMode::open || mode == FaceMode::dizzy || mode == FaceMode::sweaty;
}

double FaceDrawing::blink(double time) {
  // The eye is open for the first 3.9 of the 4.2 seconds, nearly shut at about 4.03 and open again
  // at the end.
  static constexpr std::array<Keyframe, 4> track = {{{0, 1}, {0.93, 1}, {0.96, 0.1}, {1, 1}}};
  return Motion::value(Motion::phase(time, 4.2), track, false);
}

double FaceDrawing::lid(double time) {
  static constexpr std::array<Keyframe, 5> track = {
      {{0, 0.85}, {0.3, 0.85}, {0.55, 1.12}, {0.75, 1.12}, {1, 0.85}}};
  return Motion::value(Motion::phase(time, lidPeriod), track, true);
}

double FaceDrawing::glance(double time) {
  // Negative is a look to the left, held from about 0.29 s to 1.01 s, and positive one to the
  // right.
  static constexpr std::array<Keyframe, 6> track = {
      {{0, 0}, {0.12, -1}, {0.42, -1}, {0.58, 1}, {0.88, 1}, {1, 0}}};
  return Motion::value(Motion::phase(time, glancePeriod), track, true);
}

// One full turn in radians every 1.4 s; the wrap from 2 pi to 0 doesn't show, as both are the same
// position.
double FaceDrawing::spiral(double time) { return 2 * std::numbers::pi * Motion::phase(time, 1.4); }
