#pragma once

#include <optional>

#include "Geometry/Size.h"
#include "Geometry/Vector.h"
#include "L10n/AppTheme.h"
#include "Strip/Controller/FoldPhase.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/ScreenInfo.h"
#include "Strip/StripBadge.h"
#include "Strip/StripDirection.h"
#include "Strip/StripRows.h"
#include "Strip/StripSize.h"

// How the user has shaped the strip, as the settings and a drag in progress give it.
struct StripShape {
  // The stored offset, or the one of a drag in progress; none stands at home.
  std::optional<Vector> offset;
  bool names = true;
  // None follows the Dock.
  std::optional<StripDirection> direction;
  StripRows rows = StripRows::one;
  StripSize size = StripSize::medium;
  // Replaces the look's own body drop, for the hint pill and the fold button alike.
  std::optional<double> bodyDrop;

  bool operator==(const StripShape&) const = default;
};

// What a layout pass knows of folding and hiding.
struct StripMode {
  // The fold setting as the strip last acted on it.
  bool folded = false;
  FoldPhase fold;
  // The folded strip's badge, none without friends, and its size.
  std::optional<StripBadge> badge;
  Size badgeSize;
  bool hidden = false;

  bool operator==(const StripMode&) const = default;
};

// The strip's placement on a screen, from the shape, the look and the counts alone.
namespace StripLayout {

// The body drop of each look.
double bodyDrop(AppTheme theme);

// `count` friends' cells along the strip's edge, with one more for the hint pill when `hint` is
// set and there is room, moved by the offset as far as the visible frame allows, and the panel
// round them with room for bubbles and the fold button.
OverlayPlacement unfolded(const ScreenInfo& screen, const StripShape& shape, AppTheme theme,
                          int count, std::optional<int> hint, Size hintSize, double hiddenInset);

// The placement a pass publishes: the folded badge, no cells at all while hidden or folded
// without friends, else the unfolded strip that knows where its badge would go.
OverlayPlacement choose(const ScreenInfo& screen, const StripShape& shape, AppTheme theme,
                        int count, std::optional<int> hint, Size hintSize, double hiddenInset,
                        const StripMode& mode);

}  // namespace StripLayout
