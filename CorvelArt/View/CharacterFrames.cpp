#include "View/CharacterFrames.h"

#include <cmath>
#include <utility>

#include <QTransform>

#include "Drawing/BodyPose.h"
#include "Faces/FaceDrawing.h"
#include "Motion/TimelineMode.h"
#include "View/CharacterView.h"

namespace {

using Kind = CorvelState::Kind;
using Layer = CharacterFrameKey::Layer;

// Enough calm dates to pass any stretch in which no pose changes.
constexpr int calmDatesLooked = 64;

FaceMode faceOf(const CharacterView& view, const ArtEnvironment& environment) {
  return environment.faceOverride.value_or(faceModeFor(view.state()));
}

// Whether a calm face blinks: the others stand still at the calm time.
bool blinks(FaceMode face) { return face == FaceMode::open; }

// What a calm friend shows at art time t: its pose, and how far its eyes are open.
struct CalmLook {
  int pose = 0;
  double eyes = 1;
  bool operator==(const CalmLook&) const = default;
};

CalmLook calmLook(const CharacterView& view, FaceMode face, double t) {
  return {CharacterFrames::poseIndex(BodyPose::breathDepth(view.state(), t)),
          blinks(face) ? FaceDrawing::blink(t) : 1};
}

// A painter whose device pixels a kept picture can be blitted onto: scaled alike on both axes.
bool takesKeptPictures(const QPainter& painter) {
  const QTransform device = painter.deviceTransform();
  return device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0;
}

}  // namespace

std::size_t std::hash<CharacterFrameKey>::operator()(const CharacterFrameKey& key) const noexcept {
  std::size_t h = std::hash<CharacterAssignment>{}(key.assignment);
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(static_cast<std::size_t>(key.state));
  mix(std::hash<double>{}(key.size));
  mix(key.face ? static_cast<std::size_t>(*key.face) + 1 : 0);
  mix(static_cast<std::size_t>(key.layer));
  mix(static_cast<std::size_t>(key.phase));
  mix(static_cast<std::size_t>(key.surface));
  return h;
}

int CharacterFrames::poseIndex(double depth) {
  return static_cast<int>(std::lround(std::clamp(depth, 0.0, 1.0) * (calmPoses - 1)));
}

double CharacterFrames::poseDepth(int index) {
  return static_cast<double>(index) / (calmPoses - 1);
}

std::optional<double> CharacterFrames::bodyCycle(const CorvelState& state, FaceMode face) {
  // Deep sleep's bubble swells on a cycle of its own beside the breathing.
  if (state.kind() == Kind::deepSleep) return std::nullopt;
  const double body = BodyPose::period(state, false);
  // The face's still parts are kept with the body, so they must come round with it.
  const std::optional<double> still = FaceDrawing::stillCycle(face);
  if (still && std::abs(*still - body) > 1e-9) return std::nullopt;
  return body;
}

std::optional<double> CharacterFrames::badgeCycle(CorvelState::Kind state) {
  switch (state) {
    case Kind::trouble:
      return 8;  // smoke every 2 s, the pulse every 1.6 s
    case Kind::needsAttention:
      return 1.25;
    case Kind::scheduled:
      return 3.2;
    case Kind::longRunning:
    case Kind::done:
      return 1.6;
    case Kind::working:
      return 3.6;  // the dots every 1.2 s, the steam every 1.8 s
    case Kind::newFriend:
      return 4.8;  // the rock every 2.4 s, the spark every 1.6 s
    case Kind::drowsy:
    case Kind::asleep:
    case Kind::deepSleep:
      return 3;
    case Kind::unknown:
      return std::nullopt;
  }
  return std::nullopt;
}

int CharacterFrames::cycleFrame(double t, double cycle) {
  const double into = t - cycle * std::floor(t / cycle);
  const long frame = std::lround(into * motionFrameRate);
  const double at = static_cast<double>(frame) / motionFrameRate;
  // The cycle's end is its start again, nearer than a frame past it or before it.
  if (at >= cycle - 1e-9 || cycle - into < std::abs(into - at)) return 0;
  return static_cast<int>(frame);
}

bool CharacterFrames::paint(const CharacterView& view, QPainter& painter, QPointF frameTopLeft,
                            double t, const ArtEnvironment& environment) {
  if (!enabled_ || environment.dragState || !takesKeptPictures(painter)) return false;
  const std::optional<double> cycle =
      environment.calmMotion ? std::nullopt : bodyCycle(view.state(), faceOf(view, environment));
  if (!environment.calmMotion && !cycle) return false;
  // The kept pictures are placed by the painter's transform, so it carries the frame's place.
  painter.save();
  painter.translate(frameTopLeft);
  if (cycle)
    paintInMotion(view, painter, t, environment, *cycle);
  else
    paintCalm(view, painter, t, environment);
  painter.restore();
  return true;
}

void CharacterFrames::layer(QPainter& painter, const CharacterFrameKey& key, const QRectF& bounds,
                            double now, const DeviceGroup::Operations& draw) {
  if (!store_.paint(painter, key, bounds, now, draw)) draw(painter);
}

void CharacterFrames::paintCalm(const CharacterView& view, QPainter& painter, double t,
                                const ArtEnvironment& environment) {
  const QPointF origin;
  const FaceMode face = faceOf(view, environment);
  const bool blinking = blinks(face);
  const CalmLook look = calmLook(view, face, t);
  const BodyPose pose = BodyPose::breath(poseDepth(look.pose));
  const CharacterFrameKey character{view.assignment(),        view.state().kind(), view.size(),
                                    environment.faceOverride, Layer::calmPose,     look.pose,
                                    environment.surface};
  const QRectF canvas = view.canvasRect(environment);
  const QRectF badge = view.badgeRect(environment, t);
  const auto posed = [&](FaceDrawing::Parts parts) {
    CharacterDrawing drawing = view.drawing(t, environment);
    drawing.bodyPose = pose;
    drawing.parts = parts;
    return drawing;
  };
  const auto paintBadge = [&](QPainter& p) { view.paintBadge(p, origin, t, environment); };

  layer(painter, character, canvas, t, [&](QPainter& p) {
    view.paintCharacter(p, origin,
                        posed(blinking ? FaceDrawing::Parts::still : FaceDrawing::Parts::all),
                        environment);
  });
  if (blinking) {
    const auto eyes = [&](QPainter& p) {
      view.paintCharacter(p, origin, posed(FaceDrawing::Parts::lively), environment);
    };
    // The open eyes are kept; through the blink they are drawn as they close.
    if (look.eyes == 1) {
      CharacterFrameKey open = character;
      open.layer = Layer::calmEyes;
      layer(painter, open, canvas, t, eyes);
    } else {
      eyes(painter);
    }
  }
  // The still badge is the state's alone, whoever wears it.
  layer(painter,
        {{},
         view.state().kind(),
         view.size(),
         std::nullopt,
         Layer::calmBadge,
         0,
         environment.surface},
        badge, t, paintBadge);
}

void CharacterFrames::paintInMotion(const CharacterView& view, QPainter& painter, double t,
                                    const ArtEnvironment& environment, double bodyCycle) {
  const QPointF origin;
  const FaceMode face = faceOf(view, environment);
  const int frame = cycleFrame(t, bodyCycle);
  const double bodyTime = frame / motionFrameRate;
  const bool lively = FaceDrawing::hasLively(face);
  const QRectF canvas = view.canvasRect(environment);
  const CharacterFrameKey body{view.assignment(),        view.state().kind(), view.size(),
                               environment.faceOverride, Layer::motionBody,   frame,
                               environment.surface};
  layer(painter, body, canvas, t, [&](QPainter& p) {
    CharacterDrawing drawing = view.drawing(bodyTime, environment);
    drawing.parts = lively ? FaceDrawing::Parts::still : FaceDrawing::Parts::all;
    view.paintCharacter(p, origin, drawing, environment);
  });
  if (lively) {
    CharacterDrawing drawing = view.drawing(bodyTime, environment);
    drawing.parts = FaceDrawing::Parts::lively;
    drawing.faceTime = t;
    view.paintCharacter(painter, origin, drawing, environment);
  }
  const std::optional<double> badgeCycle = CharacterFrames::badgeCycle(view.state().kind());
  if (!badgeCycle) {
    view.paintBadge(painter, origin, t, environment);
    return;
  }
  const int badgeFrame = cycleFrame(t, *badgeCycle);
  layer(painter,
        {{},
         view.state().kind(),
         view.size(),
         std::nullopt,
         Layer::motionBadge,
         badgeFrame,
         environment.surface},
        view.badgeRect(environment, t), t, [&](QPainter& p) {
          view.paintBadge(p, origin, badgeFrame / motionFrameRate, environment);
        });
}

std::optional<double> CharacterFrames::nextChange(const CharacterView& view,
                                                  const ArtEnvironment& environment, double after,
                                                  double frameInterval) const {
  const TimelineMode mode = TimelineMode::of(environment);
  std::optional<double> date = mode.nextUpdate(after, frameInterval);
  if (!enabled_ || mode.kind != TimelineMode::Kind::calm) return date;
  const FaceMode face = faceOf(view, environment);
  const CalmLook shown = calmLook(view, face, after);
  for (int looked = 0; date && looked < calmDatesLooked; ++looked) {
    if (calmLook(view, face, *date) != shown) return date;
    date = mode.nextUpdate(*date, frameInterval);
  }
  return date;
}
