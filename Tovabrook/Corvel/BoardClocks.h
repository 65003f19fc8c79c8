#pragma once

#include <functional>

#include "Time/Instant.h"
#include "Time/SteadySeconds.h"
#include "Time/SystemClock.h"

// The clocks of the board's small motions, which tests replace: the monotonic one that spaces
// the strip button's toggles, and the date the tiles' colour changes run on.
struct BoardClocks {
  std::function<double()> monotonic = SteadySeconds::now;
  std::function<Instant()> art = SystemClock::now;
};
