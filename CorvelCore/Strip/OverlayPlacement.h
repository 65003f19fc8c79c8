#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Size.h"
#include "Geometry/Vector.h"
#include "Strip/DockEdge.h"
#include "Strip/ScreenInfo.h"
#include "Strip/StripBadge.h"

// Where the strip stands for one layout pass: its panel, its cells, the hint pill, the fold
// button and the folded badge, on one screen. Rectangles are the strip's coordinates (points,
// y up, origin at the primary screen's bottom-left corner). Default-built, it is the empty
// placement the strip starts with.
struct OverlayPlacement {
  // What lies under a point. `index` counts into `cells`, and so into the strip's friends.
  struct Target {
    enum class Kind { friendCell, hint, foldButton, badge };
    Kind kind = Kind::friendCell;
    std::size_t index = 0;

    static constexpr Target friendAt(std::size_t index) { return {Kind::friendCell, index}; }
    static constexpr Target hint() { return {Kind::hint, 0}; }
    static constexpr Target foldButton() { return {Kind::foldButton, 0}; }
    static constexpr Target badge() { return {Kind::badge, 0}; }

    bool operator==(const Target&) const = default;
  };

  DockEdge edge = DockEdge::bottom;
  double cell = 64;
  double scale = 1;
  Rect panelFrame;
  // Outer line first, the order the strip's friends fill them; with a hint the last is its cell.
  std::vector<Rect> cells;
  // Already clamped so that every cell stays on the visible frame.
  Vector offset;
  double labelHeight = 0;
  std::optional<int> hint;
  Size hintSize;
  std::optional<Rect> foldButtonRect;
  // Only a folded placement has one.
  std::optional<StripBadge> badge;
  Size badgeSize;
  Rect screenFrame;
  Rect visibleFrame;
  std::optional<Rect> badgeRect;
  // Where the badge would stand if the strip folded now, and that badge.
  std::optional<Rect> foldTargetRect;
  std::optional<StripBadge> foldBadge;
  // How far below a character rect's middle its body's middle lies, as a share of its height.
  double bodyDrop = 0;

  bool operator==(const OverlayPlacement&) const = default;

  // An area a point is looked up in, and what lies there; none for the hint's cell.
  struct TargetArea {
    Rect area;
    std::optional<Target> target;

    bool operator==(const TargetArea&) const = default;
  };
  // The areas in the order they are tried, the first that holds a point deciding. A folded
  // placement has only its badge; the fold button reaches 3 beyond its square, cells and the
  // hint pill 2 beyond theirs, and the rest of the hint's cell is nothing.
  std::vector<TargetArea> targetAreas() const;
  std::optional<Target> target(Point at) const;

  // The cell the fold button sits beside and the badge is centred on: the rightmost on the
  // bottom edge, the topmost on a side, the earlier of equals.
  std::optional<std::size_t> endCellIndex() const;

  // The first of three places beside the end cell that lies wholly on `visible`; when none
  // does, the last of them pushed onto it.
  std::optional<Rect> foldButton(const Rect& visible) const;

  // A badge of `size` centred on the cell `on`, then kept on a non-empty visible frame with room
  // for its bump.
  Rect badgeRectOn(const Rect& on, Size size) const;

  // The hint pill in the strip's coordinates, and in the panel's own top-left based ones.
  std::optional<Rect> hintRect() const;
  std::optional<Rect> localHint() const;

  // A copy that knows where its badge would stand once folded; none for a folded placement.
  OverlayPlacement withFoldTarget(const StripBadge& folding, Size foldingSize) const;

  // Whether both draw the same picture inside their panels, wherever the panels stand.
  bool sameDrawing(const OverlayPlacement& other) const;

  // The strip folded into `badge`, from its unfolded placement of the same moment.
  static OverlayPlacement folded(const OverlayPlacement& from, const StripBadge& badge,
                                 Size badgeSize);

  // All that the badge at `badgeRect` may cover while it bumps.
  static Rect reachRect(const Rect& badgeRect, double scale);

  // The connected screen with that id; none for no id or none connected.
  static std::optional<ScreenInfo> stripScreen(const std::optional<std::string>& id,
                                               const std::vector<ScreenInfo>& screens);
  static std::optional<std::string> displayID(const ScreenInfo& screen);
  // The first screen whose frame and visible frame show a Dock gap, else the first screen, else
  // none.
  static std::optional<ScreenInfo> dockScreen(const std::vector<ScreenInfo>& screens);
};
