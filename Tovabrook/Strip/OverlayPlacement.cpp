/*
 * Searches the screens in list order: the first with a Dock gap wins, and the front one is the
 * fallback.
 */
#include "Strip/OverlayPlacement.h"

#include <algorithm>

#include "Strip/OverlayGeometry.h"

namespace OverlayPlacement {

std::optional<ScreenInfo> dockScreen(const std::vector<ScreenInfo>& screens) {
  const auto docked = std::find_if(screens.begin(), screens.end(), [](const ScreenInfo& screen) {
    return OverlayGeometry::hasDock(screen.frame, screen.visibleFrame);
  });
  if (docked != screens.end()) return *docked;
  // This check must come before front(), which is undefined on an empty vector.
  if (screens.empty()) return std::nullopt;
  return screens.front();
}

}  // namespace OverlayPlacement
