#pragma once

#include "Geometry/Rect.h"

// One screen in the strip's coordinates: points, y up, origin at the primary screen's
// bottom-left corner. The visible frame leaves out what panels and docks reserve.
struct ScreenInfo {
  Rect frame;
  Rect visibleFrame;

  bool operator==(const ScreenInfo&) const = default;
};
