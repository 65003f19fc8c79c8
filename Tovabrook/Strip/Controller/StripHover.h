#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QRegion>

#include "Friends/Friend.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Strip/Controller/FoldPhase.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/StripTarget.h"

// What the cursor alone decides on the strip: what lies under it, whether the fold button shows,
// whether the panel takes the mouse, and which friend is hovered. Points are the strip's
// coordinates.
namespace StripHover {

// How far around the cells and the fold button the cursor calls the button up.
inline constexpr double buttonReach = 6;

// The friend or the control under the point: the button only while shown, no cell while
// unfolding or beyond the strip's friends.
std::optional<StripTarget> targetAt(const OverlayPlacement& placement, Point at,
                                    bool showFoldButton, const FoldPhase& fold,
                                    const std::vector<Friend>& stripFriends);

// Where `targetAt` finds a target, panel-local and rounded out to whole points: where the panel
// takes clicks even while it lets the others through, so that a click that comes before any
// hover update has seen the cursor arrive is still the strip's.
QRegion targetArea(const OverlayPlacement& placement, bool showFoldButton, const FoldPhase& fold,
                   const std::vector<Friend>& stripFriends);

// The fold button shows while the cursor is near the cells of a still, visible strip.
bool foldButtonShown(const OverlayPlacement& placement, Point cursor, bool visible,
                     const FoldPhase& fold);

struct Hover {
  bool showFoldButton = false;
  bool clickThrough = true;
  // A friend's id; a control is never hovered.
  std::optional<std::string> hovered;

  bool operator==(const Hover&) const = default;
};

// The whole decision for the cursor; the button is settled first, so only a shown one is hit.
Hover at(const OverlayPlacement& placement, Point cursor, bool visible, const FoldPhase& fold,
         const std::vector<Friend>& stripFriends);

// The cells, the fold button's square and the badge; null without any of them.
Rect stripArea(const OverlayPlacement& placement);

// A poll far from the strip with nothing hovered, no button shown and the clicks let through
// has nothing to update.
bool pollUpdates(Point cursor, const Rect& area, const Hover& current);

}  // namespace StripHover
