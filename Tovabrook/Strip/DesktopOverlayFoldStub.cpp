#include "Strip/DesktopOverlay.h"

// Built with the strip's presses.
void DesktopOverlay::fold() {}
void DesktopOverlay::unfold() {}
void DesktopOverlay::askShowAll() {}
