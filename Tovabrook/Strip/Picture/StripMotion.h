#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Geometry/Point.h"
#include "Strip/Picture/OverlayContent.h"
#include "Strip/Picture/StripTransition.h"
#include "Tiles/TileTransitions.h"

// How the strip's parts move: the cells' poses through a fold, the fold button's and the hint
// pill's showing and hiding, the bubble line's fade, and the implicit animations that a change
// of content starts.
namespace StripMotion {

// The fold button's look while hidden; it moves from or to it as it hides or shows.
struct HiddenButton {
  double scale = 1;
  double rotation = 0;

  bool operator==(const HiddenButton&) const = default;
};

// The implicit animations, each set when its watched value flipped.
struct Transitions {
  // The bubble line's opacity.
  std::optional<StripTransition> bubbleLine;
  // The fold button's shown value, 0 hidden to 1 shown, and the hidden look it leaves or takes.
  std::optional<StripTransition> foldButton;
  HiddenButton foldButtonHidden;
  // The folded badge's entrance.
  std::optional<StripTransition> badgeArrival;
  // The plain tiles' colour changes.
  TileTransitions tiles;
};

struct Pose {
  Point centre;
  double scale = 1;
  double opacity = 1;

  bool operator==(const Pose&) const = default;
};

struct ButtonPose {
  double scale = 1;
  double rotation = 0;
  double opacity = 1;

  bool operator==(const ButtonPose&) const = default;
};

// Each cell's place in the fold, farthest from the fold target first; empty while folded or
// without an end cell.
std::vector<int> foldOrder(const OverlayContent& content);
Pose foldPose(const OverlayContent& content, std::size_t cell, const std::vector<int>& order,
              double now);

double hintOpacity(const OverlayContent& content, double now);

// Whether the button shows, whether it spins away, and how it looks hidden right now.
bool foldButtonShown(const OverlayContent& content);
bool foldButtonSpins(const OverlayContent& content);
HiddenButton hiddenButton(const OverlayContent& content);
// The animation that takes the button to `shown` from the moment `start`.
StripTransition foldButtonTransition(const OverlayContent& content, bool shown, double start);
ButtonPose foldButtonPose(const OverlayContent& content, const Transitions& transitions,
                          double now);

// The line's opacity: 1 while still, 0 during a fold phase.
double bubbleLineOpacity(const OverlayContent& content, const Transitions& transitions, double now);
StripTransition bubbleLineTransition(bool still, double start);

// Whether something moves every display frame at `now`: the fold, a drag, a fade, the arriving
// badge.
bool runsEveryFrame(const OverlayContent& content, const Transitions& transitions, double now);

}  // namespace StripMotion
