#pragma once

#include <optional>
#include <span>

#include "Motion/ArtEnvironment.h"

// How a timeline updates its content: once at a frozen time, on the calm schedule, or every
// display frame.
struct TimelineMode {
  enum class Kind { frozen, calm, perFrame };

  Kind kind = Kind::perFrame;
  // The frozen mode's art time.
  double frozenTime = 0;
  // The per-frame mode's least seconds between frames.
  std::optional<double> minimumInterval;
  // Calm or per-frame, standing still.
  bool paused = false;

  static TimelineMode frozen(double time) { return {Kind::frozen, time, std::nullopt, false}; }
  static TimelineMode calm(bool isPaused) { return {Kind::calm, 0, std::nullopt, isPaused}; }
  static TimelineMode perFrame(std::optional<double> leastInterval, bool isPaused) {
    return {Kind::perFrame, 0, leastInterval, isPaused};
  }

  // A frozen time wins over everything; a drag in progress runs a calm drawing at full rate.
  static TimelineMode of(const ArtEnvironment& environment);
  // A short animation that is playing: every frame even when calm, unless the time is frozen.
  static TimelineMode playing(const ArtEnvironment& environment);

  // The update after the one at art time `after`, a display frame taking `frameInterval`
  // seconds; none when frozen or paused.
  std::optional<double> nextUpdate(double after, double frameInterval) const;

  // The soonest update of several drawings, so that one timer serves a view of many.
  static std::optional<double> earliestUpdate(std::span<const TimelineMode> modes, double after,
                                              double frameInterval);

  bool operator==(const TimelineMode&) const = default;
};
