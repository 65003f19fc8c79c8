#pragma once

#include "Geometry/Point.h"
#include "Geometry/Rect.h"

// How often the strip controller polls the cursor position.
namespace HoverPoll {

inline constexpr double near = 1.0 / 15;
inline constexpr double far = 0.25;
inline constexpr double idle = 1;
// How far around the strip the cursor counts as approaching it.
inline constexpr double approach = 40;

// Seconds until the next poll.
double interval(Point cursor, const Rect& strip, bool shown, bool appActive);

}  // namespace HoverPoll
