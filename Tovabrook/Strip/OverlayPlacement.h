#pragma once

#include <optional>
#include <vector>

#include "Strip/ScreenInfo.h"

// Which screen the strip stands on.
namespace OverlayPlacement {

// The first screen whose frame and visible frame show a Dock gap, else the first screen, else
// none.
std::optional<ScreenInfo> dockScreen(const std::vector<ScreenInfo>& screens);

}  // namespace OverlayPlacement
