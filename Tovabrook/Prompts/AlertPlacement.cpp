/*
 * Turns a screen rectangle and a window size into the window's lower-left corner.
 */
#include "Prompts/AlertPlacement.h"

#include <cmath>

namespace AlertPlacement {

// For a frame 1200 high from y 0 and a window 200 high: 600 - 100 + 200 = 700.
Point origin(const Rect& visibleFrame, Size window) {
  return {std::round(visibleFrame.midX() - window.width * 0.5),
          std::round(visibleFrame.midY() - window.height * 0.5 + visibleFrame.height() / 6)};
}

}  // namespace AlertPlacement
