/*
 * Reduces an environment to one update mode, then answers when that mode next needs a frame. The
 * answers are absolute art times rather than waits, so the caller subtracts its own time.
 */
#include "Motion/TimelineMode.h"

#include <algorithm>

#include "Motion/CalmSchedule.h"

TimelineMode TimelineMode::of(const ArtEnvironment& environment) {
  if (environment.frozenTime) return frozen(*environment.frozenTime);
  // A drag skips the calm schedule but not the pause, which `perFrame` still receives.
  if (environment.calmMotion && !environment.dragState) return calm(environment.paused);
  return perFrame(environment.minimumFrameInterval, environment.paused);
}

TimelineMode TimelineMode::playing(const ArtEnvironment& environment) {
  if (environment.frozenTime) return frozen(*environment.frozenTime);
  return perFrame(environment.minimumFrameInterval, environment.paused);
}

std::optional<double> TimelineMode::nextUpdate(double after, double frameInterval) const {
  switch (kind) {
    case Kind::frozen:
      return std::nullopt;
    case Kind::calm:
      return CalmSchedule{paused}.next(after);
    case Kind::perFrame:
      if (paused) return std::nullopt;
      // The longer of the two intervals wins: at 60 Hz with a minimum of 0.05 s, the next frame
      // comes after 0.05 s.
      return after + std::max(frameInterval, minimumInterval.value_or(0));
  }
  return std::nullopt;
}

std::optional<double> TimelineMode::earliestUpdate(std::span<const TimelineMode> modes,
                                                   double after, double frameInterval) {
  std::optional<double> earliest;
  for (const TimelineMode& mode : modes) {
    const auto next = mode.nextUpdate(after, frameInterval);
    // Drawings without a next update are passed over, so the result is empty only when none of
    // them has one.
    if (next && (!earliest || *next < *earliest)) earliest = next;
  }
  return earliest;
}
