/*
 * Computes where the strip's cells, fold button, badge and panel stand on a screen. `unfolded`
 * lays out the open strip in steps that build on each other: edge and sizes, cells, offset, fold
 * button, then the panel round them. `choose` picks by the mode between that placement, the badge
 * made from it, and an empty one. Neither keeps anything between calls.
 */
#include "Strip/Controller/StripLayout.h"

#include "Strip/OverlayGeometry.h"

namespace StripLayout {
namespace {

constexpr double panelMargin = OverlayGeometry::edgeMargin;
// Room above a bottom strip, and beside it, for the speech bubbles.
constexpr double bubbleHeadroom = 44;
constexpr double bubbleSideRoom = 110;
// Room towards the screen's inside for the bubbles of a side strip.
constexpr double bubbleWidth = 220;

DockEdge edgeFor(const ScreenInfo& screen, std::optional<StripDirection> direction) {
  const DockEdge dock = OverlayGeometry::dockEdge(screen.frame, screen.visibleFrame);
  return direction ? OverlayGeometry::layoutEdge(dock, *direction) : dock;
}

Rect panelAround(const OverlayPlacement& placement) {
  Rect all = Rect::null();
  for (const Rect& each : placement.cells) all = all.united(each);
  Rect panel = all.insetBy(-panelMargin, -panelMargin);
  switch (placement.edge) {
    case DockEdge::bottom:
      // Widened on both sides but heightened only upwards, as `minY` stays: 300 by 80 with its
      // margin becomes 520 by 124.
      panel = Rect(panel.minX() - bubbleSideRoom, panel.minY(), panel.width() + 2 * bubbleSideRoom,
                   panel.height() + bubbleHeadroom);
      break;
    case DockEdge::left:
      panel = Rect(panel.minX(), panel.minY(), panel.width() + bubbleWidth, panel.height());
      break;
    case DockEdge::right:
      // `minX` moves out by as much as the width grows, so the edge at the screen's side stays
      // where it was.
      panel = Rect(panel.minX() - bubbleWidth, panel.minY(), panel.width() + bubbleWidth,
                   panel.height());
      break;
  }
  if (placement.foldButtonRect)
    panel = panel.united(placement.foldButtonRect->insetBy(-panelMargin, -panelMargin));
  // Bubble room that would reach past the screen is cut off, so a strip near a corner gets a
  // smaller panel.
  return panel.intersection(placement.screenFrame).integral();
}

}  // namespace

double bodyDrop(AppTheme theme) { return theme == AppTheme::dessert ? 1.0 / 14 : 0; }

OverlayPlacement unfolded(const ScreenInfo& screen, const StripShape& shape, AppTheme theme,
                          int count, std::optional<int> hint, Size hintSize, double hiddenInset) {
  OverlayPlacement placement;
  placement.screenFrame = screen.frame;
  placement.visibleFrame = screen.visibleFrame;
  placement.edge = edgeFor(screen, shape.direction);
  placement.cell = shape.size.cell();
  placement.scale = shape.size.scale();
  placement.labelHeight = shape.names ? OverlayGeometry::labelBand * placement.scale : 0;
  placement.bodyDrop = shape.bodyDrop.value_or(bodyDrop(theme));

  // The pill is asked for as one more cell. With 5 friends and a hint, 6 are wanted; if only 5
  // fit, the check below leaves the hint unset and the 5 cells go to the friends.
  const int wanted = hint ? count + 1 : count;
  placement.cells = OverlayGeometry::outerFirst(
      OverlayGeometry::strip(wanted, screen.frame, screen.visibleFrame, placement.cell,
                             placement.labelHeight, hiddenInset, shape.rows, placement.edge),
      placement.edge);
  // No room for the pill's cell: the pill goes, the friends keep theirs.
  if (hint && static_cast<int>(placement.cells.size()) >= wanted) {
    placement.hint = hint;
    placement.hintSize = hintSize;
  }

  // Clamped against the cells in their home place, so this has to come before they are moved. The
  // placement keeps the clamped offset, which can be shorter than the stored one.
  placement.offset = OverlayGeometry::clampedOffset(shape.offset.value_or(Vector{}),
                                                    placement.cells, screen.visibleFrame);
  for (Rect& each : placement.cells) each = each.offsetBy(placement.offset.dx, placement.offset.dy);

  // Without cells there is nothing to put a panel round, so `panelFrame` keeps its default.
  if (placement.cells.empty()) return placement;
  // A hint pill standing alone gets no fold button. The button is placed before the panel, which
  // has to take it in.
  if (count > 0) placement.foldButtonRect = placement.foldButton(screen.visibleFrame);
  placement.panelFrame = panelAround(placement);
  return placement;
}

OverlayPlacement choose(const ScreenInfo& screen, const StripShape& shape, AppTheme theme,
                        int count, std::optional<int> hint, Size hintSize, double hiddenInset,
                        const StripMode& mode) {
  // No cells and no hint, but the edge, the cell size and the scale are still filled in for the
  // screen.
  const auto empty = [&] {
    return unfolded(screen, shape, theme, 0, std::nullopt, {}, hiddenInset);
  };
  if (mode.hidden) return empty();
  const OverlayPlacement open = unfolded(screen, shape, theme, count, hint, hintSize, hiddenInset);
  // While the folding phase plays, the open placement stays, so the cells are still there to be
  // drawn gathering. The badge's own placement takes over once the phase is cleared.
  if (mode.folded && mode.fold.kind() != FoldPhase::Kind::folding) {
    if (!mode.badge) return empty();
    return OverlayPlacement::folded(open, *mode.badge, mode.badgeSize);
  }
  return mode.badge ? open.withFoldTarget(*mode.badge, mode.badgeSize) : open;
}

}  // namespace StripLayout
