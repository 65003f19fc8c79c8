/*
 * Runs a one-shot greeting on the time since `start`. The blinks reach the content through a
 * changed environment, the stretch and hop through a transform of the painter, and the letters are
 * painted on top. Painting and scheduling both hand the content that changed environment, so the
 * two agree on how it moves.
 */
#include "Animations/WakeUp.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Animations/FloatingZs.h"
#include "Animations/WrappedContent.h"

bool WakeUp::eyesClosed(double e) { return (e >= 0 && e < 0.12) || (e >= 0.2 && e < 0.27); }

WakeUp::Pose WakeUp::pose(double x) {
  constexpr double pi = std::numbers::pi;
  if (x >= 0.3 && x < 0.55) {
    const double b = std::sin((x - 0.3) * 4 * pi);
    return {1 - 0.06 * b, 1 + 0.14 * b, 0};
  }
  if (x >= 0.55 && x < 0.8) {
    // Rescaled to 0 to 1, the first 0.8 is the hop and the rest the landing squash: at 0.65 s u is
    // 0.4, the top of the hop.
    const double u = (x - 0.55) * 4;
    if (u < 0.8) return {1, 1, 0.08 * std::sin(u / 0.8 * pi)};
    const double a = u > 0.8 ? 0.06 * std::sin((u - 0.8) * pi / 0.2) : 0;
    return {1 + a, 1 - a, 0};
  }
  return {};
}

std::optional<double> WakeUp::zProgress(double e) {
  if (e < 0 || e >= 0.5) return std::nullopt;
  return 2 * e;
}

ArtEnvironment WakeUp::contentEnvironment(const ArtEnvironment& environment, double t) const {
  if (!start || t < *start) return environment;
  ArtEnvironment changed = environment;
  changed.calmMotion = false;
  // The override is replaced between the blinks too, so one passed in from outside has no effect
  // once the wake-up has started.
  changed.faceOverride = eyesClosed(t - *start) ? std::optional(FaceMode::closed) : std::nullopt;
  return changed;
}

void WakeUp::paint(QPainter& painter, const QRectF& frame, double t,
                   const ArtEnvironment& environment, const ArtContent& content) const {
  if (!start || t < *start) {
    content.paint(painter, frame, t, environment);
    return;
  }
  const double elapsed = t - *start;
  const Pose now = environment.reduceMotion ? Pose{} : pose(elapsed);
  WrappedContent::paintPosed(painter, frame, t, contentEnvironment(environment, t), content,
                             {now.scaleX, now.scaleY, now.hop * size});
  if (const auto p = zProgress(elapsed))
    FloatingZs::paint(painter, frame.center(), *p, size, environment.reduceMotion);
}

std::optional<double> WakeUp::nextUpdate(const ArtEnvironment& environment, double after,
                                         double frameInterval, const ArtContent& content) const {
  return WrappedContent::nextUpdate(
      start, duration, environment, after, frameInterval,
      content.nextUpdate(contentEnvironment(environment, after), after, frameInterval));
}

ArtContent WakeUp::around(ArtContent content) const {
  return WrappedContent::around(*this, std::move(content));
}
