/*
 * Lays a short one-shot animation over wrapped content. The time since `start` feeds two separate
 * curves: one poses the content, the other drives the sparkles painted over it. Past the end the
 * pose is neutral and there is no sparkle progress, so the content is painted unposed and alone.
 */
#include "Animations/DoneBurst.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Animations/DoneSparkles.h"
#include "Animations/WrappedContent.h"

std::optional<double> DoneBurst::progress(double elapsed) {
  if (elapsed < 0 || elapsed >= duration) return std::nullopt;
  return elapsed / duration;
}

// The crouch is a quarter sine, deepest at takeoff; leap, landing and hop are half sines that
// begin and end at rest. At 0.26 s the leap's sine is 1, giving a lift of half a radius, 0.95 wide
// and 1.08 tall.
DoneBurst::Jump DoneBurst::jump(double x) {
  constexpr double pi = std::numbers::pi;
  if (x >= 0 && x < 0.08) {
    const double a = std::sin(x * pi / 0.16);
    return {0, 1 + 0.08 * a, 1 - 0.1 * a};
  }
  if (x >= 0.08 && x < 0.44) {
    const double a = std::sin((x - 0.08) * pi / 0.36);
    return {0.5 * a, 1 - 0.05 * a, 1 + 0.08 * a};
  }
  if (x >= 0.44 && x < 0.54) {
    const double a = std::sin((x - 0.44) * pi / 0.1);
    return {0, 1 + 0.08 * a, 1 - 0.1 * a};
  }
  if (x >= 0.54 && x < 0.7) {
    const double a = std::sin((x - 0.54) * pi / 0.16);
    return {0.14 * a, 1, 1};
  }
  return {};
}

void DoneBurst::paint(QPainter& painter, const QRectF& frame, double t,
                      const ArtEnvironment& environment, const ArtContent& content) const {
  // Minus one stands for no start, so both cases share the early return.
  const double elapsed = start ? t - *start : -1;
  if (elapsed < 0) {
    content.paint(painter, frame, t, environment);
    return;
  }
  const Jump pose = environment.reduceMotion ? Jump{} : jump(elapsed);
  WrappedContent::paintPosed(painter, frame, t, environment, content,
                             {pose.scaleX, pose.scaleY, pose.lift * radius});
  if (const auto p = progress(elapsed))
    DoneSparkles::paint(painter, frame.center() + QPointF(0, 0.08 * radius), *p, radius,
                        environment.reduceMotion);
}

std::optional<double> DoneBurst::nextUpdate(const ArtEnvironment& environment, double after,
                                            double frameInterval, const ArtContent& content) const {
  return WrappedContent::nextUpdate(start, duration, environment, after, frameInterval,
                                    content.nextUpdate(environment, after, frameInterval));
}

ArtContent DoneBurst::around(ArtContent content) const {
  return WrappedContent::around(*this, std::move(content));
}
