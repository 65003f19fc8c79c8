#pragma once

#include "Scene/SceneKind.h"
#include "Scene/SceneRanges.h"
#include "Time/Calendar.h"
#include "Time/Instant.h"

// The background scene at a time of day, and how far the next one has faded in.
namespace TimeOfDay {

// The minutes before the next scene's start during which it fades in.
inline constexpr double fadeMinutes = 30;

struct Scene {
  SceneKind current;
  SceneKind next;
  double blend;  // 0 to 1: how much of `next` shows over `current`

  bool operator==(const Scene&) const = default;
};

// The current scene is the one that began last, counting back across midnight; on equal start
// hours the one earlier in the day's order wins and the other never shows. Hours outside 0 to 23
// count round the clock, as 30 for 6 and -1 for 23.
Scene scene(Instant at, const Calendar& calendar, const SceneRanges& ranges);

}  // namespace TimeOfDay
