#pragma once

#include <optional>
#include <string>

#include "Geometry/Rect.h"

// One screen in the strip's coordinates: points, y up, origin at the primary screen's
// bottom-left corner. The visible frame leaves out what panels and docks reserve. The id is what
// the settings remember the screen by; a screen may have none.
struct ScreenInfo {
  std::optional<std::string> id;
  Rect frame;
  Rect visibleFrame;

  bool operator==(const ScreenInfo&) const = default;
};
