/*
 * Pairs friends with their cells and converts the placement's rects and points to panel-local
 * ones.
 */
#include "Strip/Picture/OverlayContent.h"

#include <algorithm>

#include "Strip/OverlayGeometry.h"

std::vector<OverlayContent::Cell> OverlayContent::cells() const {
  // Five friends and three cells give three pairs; the rest are left out.
  const std::size_t count = std::min(friends.size(), placement.cells.size());
  std::vector<Cell> paired;
  paired.reserve(count);
  // The pointer refers into `friends`, so a pair is valid only while that vector is unchanged.
  for (std::size_t i = 0; i < count; ++i) paired.push_back({&friends[i], i});
  return paired;
}

// An index past the cells throws std::out_of_range from at().
Rect OverlayContent::characterRect(std::size_t cell) const {
  return OverlayGeometry::localRect(
      OverlayGeometry::characterRect(placement.cells.at(cell), placement.labelHeight),
      placement.panelFrame);
}

Rect OverlayContent::labelBand(std::size_t cell) const {
  const Rect c = OverlayGeometry::localRect(placement.cells.at(cell), placement.panelFrame);
  // The band is the cell's bottom strip: a cell from y 10 to 90 with a label height of 20 gives 70
  // to 90.
  return {c.minX(), c.maxY() - placement.labelHeight, c.width(), placement.labelHeight};
}

std::optional<Rect> OverlayContent::foldTarget() const {
  if (placement.foldTargetRect)
    return OverlayGeometry::localRect(*placement.foldTargetRect, placement.panelFrame);
  if (const std::optional<std::size_t> end = placement.endCellIndex()) return characterRect(*end);
  return std::nullopt;
}

Point OverlayContent::local(Point screen) const {
  return OverlayGeometry::localPoint(screen, placement.panelFrame);
}
