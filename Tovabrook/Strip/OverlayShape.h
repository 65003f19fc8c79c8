#pragma once

#include <vector>

#include "Geometry/Rect.h"
#include "Strip/OverlayContent.h"

// Where the strip draws anything, panel-local: what a window without translucency is cut to.
namespace OverlayShape {

// Room beyond a drawing's own frame for its shadow, a bubble's tail and a badge's bump.
inline constexpr double spill = 8;

std::vector<Rect> drawn(const OverlayContent& content);

}  // namespace OverlayShape
