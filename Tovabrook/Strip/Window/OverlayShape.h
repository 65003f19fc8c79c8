#pragma once

#include <QRegion>

#include "Strip/Picture/OverlayContent.h"
#include "Strip/Picture/StripMotion.h"

// Where the strip draws anything, panel-local: what a window without translucency is cut to.
namespace OverlayShape {

// How far the shape reaches beyond the picture's own pixels, for the small motions between two
// contents (breathing, bobbing bubbles).
inline constexpr int spill = 3;

// The pixels the picture at `now` covers, grown by `spill`.
QRegion drawn(const OverlayContent& content, const StripMotion::Transitions& transitions,
              double now);

}  // namespace OverlayShape
