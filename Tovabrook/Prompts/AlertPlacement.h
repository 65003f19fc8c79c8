#pragma once

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Size.h"

// Where an alert stands on its screen, in the strip's coordinates (y up): centred across, and a
// sixth of the visible height above the middle, so that it clears the strip along the bottom.
namespace AlertPlacement {

// The window's origin for the screen's visible frame, in whole points, halves away from zero.
Point origin(const Rect& visibleFrame, Size window);

}  // namespace AlertPlacement
