/*
 * Places a character and its badge around a square, and paints a frame of them for a given art
 * time and environment. The geometry methods scale everything by unit(), so a view of any size has
 * the same proportions, and they take the environment because a drag widens the canvas and lifts
 * the badge. paint first offers the frame to the kept pictures, then falls back to building a
 * drawing and painting character and badge itself. The view holds no clock or animation state: the
 * same time and environment give the same geometry.
 */
#include "View/CharacterView.h"

#include <utility>

#include "Badges/StateBadge.h"
#include "Characters/CharacterArtwork.h"
#include "Motion/TimelineMode.h"
#include "View/CharacterFrames.h"

namespace {

// The badge's time when it stands still.
constexpr double stillBadgeTime = 0.5;

}  // namespace

// Members initialise in the order the class declares them, so art_ is set before palette_ reads
// the flavors through it. Keep art_ declared above palette_.
CharacterView::CharacterView(CharacterAssignment assignment, CorvelState state, double size)
    : assignment_(assignment),
      state_(std::move(state)),
      size_(size),
      art_(&CharacterArtwork::art(assignment.base)),
      palette_(assignment.variant, art_->flavors()) {}

// At size 64 this is 16 * 64 / 140, about 7.3 points, and 12.8 during a drag.
double CharacterView::pad(const ArtEnvironment& environment) const {
  return (environment.dragState ? 28 : 16) * unit();
}

double CharacterView::badgeHeight() const { return StateBadge::height(size_); }

// The larger the badge, the further left it starts, which holds its right side in place. At size
// 140, a badge 36 high would start at x = 4 + 140 - 56 = 88 and y = 2.
QPointF CharacterView::badgeOrigin() const {
  return {4 * unit() + size_ - 56 * badgeHeight() / 36, 2 * unit()};
}

bool CharacterView::isCalm(const ArtEnvironment& environment) {
  return environment.calmMotion && !environment.dragState;
}

QRectF CharacterView::canvasRect(const ArtEnvironment& environment) const {
  const double p = pad(environment);
  return {-p, -p, size_ + 2 * p, size_ + 2 * p};
}

// y grows downwards, so a rise is subtracted. At size 140, a rise of 10 with a bob of 2 gives -8,
// which is 8 points up.
double CharacterView::badgeLift(const ArtEnvironment& environment, double t) const {
  if (!environment.dragState) return 0;
  const DragPose pose = environment.dragState->pose(t);
  return unit() * (pose.bob - pose.rise);
}

QRectF CharacterView::badgeRect(const ArtEnvironment& environment, double t) const {
  const QPointF at = badgeOrigin() + QPointF(0, badgeLift(environment, t));
  return StateBadge::canvasRect(badgeHeight()).translated(at);
}

// During a drag this moves with t, so a rectangle taken at one time may not cover the badge at
// another.
QRectF CharacterView::overflowRect(const ArtEnvironment& environment, double t) const {
  return canvasRect(environment) | badgeRect(environment, t);
}

void CharacterView::paint(QPainter& painter, QPointF frameTopLeft, double t,
                          const ArtEnvironment& environment, CharacterFrames* frames) const {
  if (frames && frames->paint(*this, painter, frameTopLeft, t, environment)) return;
  paintCharacter(painter, frameTopLeft, drawing(t, environment), environment);
  paintBadge(painter, frameTopLeft, t, environment);
}

CharacterDrawing CharacterView::drawing(double t, const ArtEnvironment& environment) const {
  // The pose is taken at the same t as in badgeLift, so character and badge rise together.
  const std::optional<DragPose> drag =
      environment.dragState ? std::optional(environment.dragState->pose(t)) : std::nullopt;
  return {.art = *art_,
          .palette = palette_,
          .state = state_,
          .t = t,
          .calm = environment.calmMotion,
          .drag = drag,
          .fixedFace = environment.faceOverride,
          .surface = environment.surface};
}

void CharacterView::paintCharacter(QPainter& painter, QPointF frameTopLeft,
                                   const CharacterDrawing& drawing,
                                   const ArtEnvironment& environment) const {
  painter.save();
  painter.translate(frameTopLeft);
  // The clip is set before the scale because canvasRect is in points, while the drawing works in
  // the 140 box. Intersecting keeps a clip the caller has already set.
  painter.setClipRect(canvasRect(environment), Qt::IntersectClip);
  painter.scale(unit(), unit());
  drawing.draw(painter);
  painter.restore();
}

// This asks for calmMotion alone and not isCalm, so the badge also stands still during a drag.
double CharacterView::badgeTime(const ArtEnvironment& environment, double t) {
  return environment.calmMotion ? stillBadgeTime : t;
}

void CharacterView::paintBadge(QPainter& painter, QPointF frameTopLeft, double t,
                               const ArtEnvironment& environment) const {
  // A calm character that is carried keeps a still badge, which rises with it.
  painter.save();
  // There is no scale here, as badgeHeight is already in points, and no clip to the character's
  // canvas, which the badge may overlap.
  painter.translate(frameTopLeft + badgeOrigin() + QPointF(0, badgeLift(environment, t)));
  StateBadge::canvas(painter, state_, badgeHeight(), badgeTime(environment, t),
                     environment.surface);
  painter.restore();
}

std::optional<double> CharacterView::nextUpdate(const ArtEnvironment& environment, double after,
                                                double frameInterval) {
  return TimelineMode::of(environment).nextUpdate(after, frameInterval);
}

std::string CharacterView::displayName(CharacterAssignment assignment) {
  return assignment.base.displayName();
}

std::string CharacterView::accessibilityLabel(CharacterAssignment assignment,
                                              const CorvelState& state) {
  return displayName(assignment) + ", " + state.label();
}
