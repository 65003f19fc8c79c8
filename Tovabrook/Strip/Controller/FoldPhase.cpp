/*
 * Works out from the art time how far each cell has gathered into the badge and how opaque it is.
 * Nothing advances by itself: a phase holds its kind and start, and each reading is computed from
 * the time elapsed since. duration() tells how long the phase has to be kept.
 */
#include "Strip/Controller/FoldPhase.h"

#include <algorithm>

#include "Motion/UnitBezier.h"
#include "Strip/StripFold.h"

namespace {

double unit(double x) { return std::clamp(x, 0.0, 1.0); }

// Cells fade in faster than they spring out: fully there after 0.1625 s.
constexpr double fadeInSpeedUp = 1.6;
constexpr double leavingDuration = 0.15;
constexpr double leavingShrink = 0.6;

}  // namespace

const double FoldPhase::unfoldSettlingDuration = FoldPhase::unfoldSpring.settlingTime(0.001);

double FoldPhase::duration(Kind kind, int count, bool reduceMotion) {
  if (kind == Kind::none) return 0;
  if (reduceMotion) return StripFold::fadeDuration;
  if (kind == Kind::folding) return StripFold::totalDuration(count);
  // The last cell sets off after count - 1 staggers and then needs the whole settling time; the
  // max keeps an empty strip from a negative wait.
  return std::max(count - 1, 0) * StripFold::stagger + unfoldSettlingDuration;
}

FoldPhase::Progress FoldPhase::progress(int index, int count, double now, bool reduceMotion) const {
  const double elapsed = now - start_;
  switch (kind_) {
    case Kind::none:
      return {0, 1};
    case Kind::folding: {
      if (reduceMotion) return {0, 1 - unit(elapsed / StripFold::fadeDuration)};
      const double p =
          unit((elapsed - StripFold::delay(index, count, true)) / StripFold::itemDuration);
      const double gather = UnitBezier::fold().value(p);
      // A gather outside 0 to 1 is kept for the movement but not for the opacity: -0.1 gives
      // opacity 1, 0.25 gives 0.75, 1.1 gives 0.
      return {gather, gather <= 0 ? 1 : 1 - std::min(gather, 1.0)};
    }
    case Kind::unfolding: {
      if (reduceMotion) return {0, unit(elapsed / StripFold::fadeDuration)};
      const double t = elapsed - StripFold::delay(index, count, false);
      // The cell's turn has not come: it waits unseen at the badge.
      if (t <= 0) return {1, 0};
      return {1 - unfoldSpring.value(t), unit(t / StripFold::itemDuration * fadeInSpeedUp)};
    }
  }
  return {0, 1};
}

std::optional<FoldPhase::Leaving> FoldPhase::leavingBadge(double now, bool reduceMotion) const {
  if (kind_ != Kind::unfolding) return std::nullopt;
  const double elapsed = now - start_;
  if (elapsed <= 0) return Leaving{1, 1};
  if (reduceMotion) {
    if (elapsed >= StripFold::fadeDuration) return std::nullopt;
    return Leaving{1, 1 - elapsed / StripFold::fadeDuration};
  }
  if (elapsed >= leavingDuration) return std::nullopt;
  const double v = UnitBezier::easeOut().value(elapsed / leavingDuration);
  // At v = 0.5 the badge has scale 0.7 and opacity 0.5; at v = 1 it is gone at scale 0.4.
  return Leaving{1 - leavingShrink * v, 1 - v};
}
