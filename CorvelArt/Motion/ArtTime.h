#pragma once

#include "Time/Instant.h"

// The one time base of every animation: seconds since 2001-01-01 00:00:00 UTC, so that all
// drawings with the same period run in phase. Start times of animations are taken on it too.
namespace ArtTime {

inline constexpr double secondsFrom1970To2001 = 978'307'200;

constexpr double at(Instant instant) { return instant.secondsSince1970() - secondsFrom1970To2001; }

}  // namespace ArtTime
