/*
 * Works out where the fold button, the hint pill and the badge stand from a placement's cells,
 * answers what lies under a point, and builds the folded form of a strip. Much of it hangs on the
 * end cell: the fold button stands beside it, the badge is centred on it, and folding keeps that
 * cell alone. Point lookup reads the stored foldButtonRect and badgeRect, not fresh results of
 * foldButton or badgeRectOn. withFoldTarget makes a trial fold and keeps its badge rectangle,
 * while sameDrawing compares two placements in coordinates local to their panels.
 */
#include "Strip/OverlayPlacement.h"

#include <algorithm>

#include "Strip/OverlayGeometry.h"

namespace {

// Room the badge keeps above and to the right for its bump: its corner count at its largest.
double bumpRoom(double scale) { return 1.18 * 15 * scale; }
// Half of the 18 % the badge grows by at the top of its bump.
constexpr double bumpHalf = 0.09;
// The three reaches widen only the areas a point is looked up in; the stored rectangles keep their
// size.
constexpr double buttonReach = 3;
constexpr double pillReach = 2;
constexpr double cellReach = 2;
constexpr double foldedPanelMargin = 28;
// How far moved cells may reach past the visible frame and still count as on it.
constexpr double fitSlack = 0.5;

Rect unionOf(const std::vector<Rect>& rects) {
  Rect all = Rect::null();
  for (const Rect& each : rects) all = all.united(each);
  return all;
}

Point centre(const Rect& rect) { return {rect.midX(), rect.midY()}; }

// None stays none, so comparing two results also tells a missing rectangle from a present one.
std::optional<Rect> local(const std::optional<Rect>& rect, const Rect& frame) {
  if (!rect) return std::nullopt;
  return OverlayGeometry::localRect(*rect, frame);
}

// What the badge's entrance and exit move towards: the fold target, else the end cell's
// character; nothing for a folded placement or one without cells.
std::optional<Rect> foldAnchor(const OverlayPlacement& placement) {
  if (placement.badge) return std::nullopt;
  const auto end = placement.endCellIndex();
  if (!end) return std::nullopt;
  if (placement.foldTargetRect) return placement.foldTargetRect;
  return OverlayGeometry::characterRect(placement.cells[*end], placement.labelHeight);
}

}  // namespace

std::vector<OverlayPlacement::TargetArea> OverlayPlacement::targetAreas() const {
  std::vector<TargetArea> areas;
  if (badge) {
    if (badgeRect) areas.push_back({*badgeRect, Target::badge()});
    return areas;
  }
  // Order settles overlaps: the widened button comes before the pill and the cells, so it wins
  // where they meet.
  if (foldButtonRect)
    areas.push_back({foldButtonRect->insetBy(-buttonReach, -buttonReach), Target::foldButton()});
  if (hint) {
    if (const auto pill = hintRect())
      areas.push_back({pill->insetBy(-pillReach, -pillReach), Target::hint()});
  }
  // Cells less than 4 apart overlap once widened, and the earlier one wins. With a hint and five
  // cells, indexes 0 to 3 map to friends and cell 4 gets an area without a target.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool hintsCell = hint && i + 1 == cells.size();
    areas.push_back({cells[i].insetBy(-cellReach, -cellReach),
                     hintsCell ? std::nullopt : std::optional(Target::friendAt(i))});
  }
  return areas;
}

// A hit on the hint's cell and a miss both give none; telling them apart takes a walk through
// targetAreas.
std::optional<OverlayPlacement::Target> OverlayPlacement::target(Point at) const {
  for (const TargetArea& each : targetAreas())
    if (each.area.contains(at)) return each.target;
  return std::nullopt;
}

std::optional<std::size_t> OverlayPlacement::endCellIndex() const {
  if (cells.empty()) return std::nullopt;
  const auto key = [this](const Rect& each) {
    return edge == DockEdge::bottom ? each.midX() : each.midY();
  };
  // The strict comparison keeps the first of equals: midX values 40, 120, 120 on the bottom edge
  // give index 1.
  std::size_t best = 0;
  for (std::size_t i = 1; i < cells.size(); ++i)
    if (key(cells[i]) > key(cells[best])) best = i;
  return best;
}

std::optional<Rect> OverlayPlacement::foldButton(const Rect& visible) const {
  const auto end = endCellIndex();
  if (!end) return std::nullopt;
  const Rect& e = cells[*end];
  const Rect all = unionOf(cells);
  const Rect character = OverlayGeometry::characterRect(e, labelHeight);
  // A cell of 64 gives a button side of 32 and a gap of 9.6.
  const double side = cell / 2;
  const double gap = 0.15 * cell;
  // y grows upward, so the drop is subtracted to reach the body's middle; half a side less is the
  // button's lower edge.
  const double bodyY = character.midY() - character.height() * bodyDrop - side / 2;
  const auto square = [side](double x, double y) { return Rect(x, y, side, side); };

  const Rect aboveEnd = square(e.midX() - side / 2, e.maxY() + gap);
  Rect candidates[3];
  switch (edge) {
    case DockEdge::bottom:
      // Past the strip's right end, then past its left end, then above the end cell.
      candidates[0] = square(all.maxX() + gap, bodyY);
      candidates[1] = square(all.minX() - gap - side, bodyY);
      candidates[2] = aboveEnd;
      break;
    case DockEdge::left:
    case DockEdge::right:
      // Above the end cell, then below the whole strip, then beside it on the side away from the
      // docked edge.
      candidates[0] = aboveEnd;
      candidates[1] = square(e.midX() - side / 2, all.minY() - gap - side);
      candidates[2] = edge == DockEdge::left ? square(all.maxX() + gap, bodyY)
                                             : square(all.minX() - gap - side, bodyY);
      break;
  }
  for (const Rect& candidate : candidates)
    if (visible.contains(candidate)) return candidate;
  // Each axis is clamped on its own. The outer min has the last word, so on a frame smaller than
  // the button it sticks out at the left and bottom.
  const Rect& last = candidates[2];
  return square(std::min(std::max(last.minX(), visible.minX()), visible.maxX() - side),
                std::min(std::max(last.minY(), visible.minY()), visible.maxY() - side));
}

Rect OverlayPlacement::badgeRectOn(const Rect& on, Size size) const {
  const double w = size.width;
  const double h = size.height;
  double x = on.midX() - w / 2;
  double y = on.midY() - h / 2;
  if (!visibleFrame.isEmpty()) {
    const double room = bumpRoom(scale);
    // The right and top limits are tighter because the corner count needs its room there. At scale
    // 1 that room is 17.7, so a badge 100 wide may have its left edge from minX + 9 to maxX -
    // 126.7.
    x = std::min(std::max(x, visibleFrame.minX() + bumpHalf * w),
                 visibleFrame.maxX() - w - (room + bumpHalf * w));
    y = std::min(std::max(y, visibleFrame.minY() + bumpHalf * h),
                 visibleFrame.maxY() - h - (bumpHalf * h + room));
  }
  return Rect(x, y, w, h);
}

// Uses the same margins that badgeRectOn keeps free, so the two must change together. A badge of
// 100 by 40 at scale 1 reaches over 135.7 by 64.9.
Rect OverlayPlacement::reachRect(const Rect& badgeRect, double scale) {
  const double w = badgeRect.width();
  const double h = badgeRect.height();
  const double room = bumpRoom(scale);
  return Rect(badgeRect.minX() - bumpHalf * w, badgeRect.minY() - bumpHalf * h,
              w + 2 * bumpHalf * w + room, h + 2 * bumpHalf * h + room);
}

std::optional<Rect> OverlayPlacement::hintRect() const {
  if (!hint || cells.empty()) return std::nullopt;
  // This is the last cell in list order, which need not be the end cell.
  const Rect& last = cells.back();
  const Rect character = OverlayGeometry::characterRect(last, labelHeight);
  const double midY = character.midY() - character.height() * bodyDrop;
  return Rect(last.midX() - hintSize.width / 2, midY - hintSize.height / 2, hintSize.width,
              hintSize.height);
}

std::optional<Rect> OverlayPlacement::localHint() const { return local(hintRect(), panelFrame); }

OverlayPlacement OverlayPlacement::withFoldTarget(const StripBadge& folding,
                                                  Size foldingSize) const {
  OverlayPlacement copy = *this;
  // Clearing both first means a placement without cells, whose trial fold has no badgeRect, ends
  // with neither field set.
  copy.foldTargetRect.reset();
  copy.foldBadge.reset();
  if (badge) return copy;
  copy.foldTargetRect = folded(*this, folding, foldingSize).badgeRect;
  if (copy.foldTargetRect) copy.foldBadge = folding;
  return copy;
}

OverlayPlacement OverlayPlacement::folded(const OverlayPlacement& from, const StripBadge& badge,
                                          Size badgeSize) {
  // Fields not copied here, such as labelHeight, hint and bodyDrop, keep their defaults in a
  // folded placement.
  OverlayPlacement result;
  result.edge = from.edge;
  result.cell = from.cell;
  result.scale = from.scale;
  result.offset = from.offset;
  result.screenFrame = from.screenFrame;
  result.visibleFrame = from.visibleFrame;
  result.badge = badge;
  result.badgeSize = badgeSize;
  const auto end = from.endCellIndex();
  // Without cells the result still carries the badge but has no badgeRect, and its panel stays at
  // the default.
  if (!end) return result;

  Rect endCell = from.cells[*end];
  const Rect badgeRect = from.badgeRectOn(endCell, badgeSize);
  const Vector shift = centre(badgeRect) - centre(endCell);
  // The strip follows a badge pushed off its end cell only when all of it would still fit.
  if (shift != Vector{} && from.visibleFrame.insetBy(-fitSlack, -fitSlack)
                               .contains(unionOf(from.cells).offsetBy(shift.dx, shift.dy))) {
    // Cell and offset move by the same vector, so they stay in agreement. If the whole strip would
    // not fit, both stay and the badge stands off the cell's centre.
    endCell = endCell.offsetBy(shift.dx, shift.dy);
    result.offset = result.offset + shift;
  }

  // The union keeps the end cell inside the panel even where it reaches past the padded badge. The
  // cut is to the whole screen, not the visible frame.
  Rect panel = reachRect(badgeRect, from.scale)
                   .insetBy(-foldedPanelMargin, -foldedPanelMargin)
                   .united(endCell);
  if (!from.screenFrame.isEmpty()) panel = panel.intersection(from.screenFrame);
  result.panelFrame = panel.integral();
  result.cells = {endCell};
  result.badgeRect = badgeRect;
  return result;
}

bool OverlayPlacement::sameDrawing(const OverlayPlacement& other) const {
  const Rect& mine = panelFrame;
  const Rect& theirs = other.panelFrame;
  if (edge != other.edge || cell != other.cell || labelHeight != other.labelHeight ||
      hint != other.hint || hintSize != other.hintSize || badge != other.badge)
    return false;
  if (local(badgeRect, mine) != local(other.badgeRect, theirs)) return false;
  if (local(foldButtonRect, mine) != local(other.foldButtonRect, theirs)) return false;
  // Comparing the anchor instead of foldTargetRect also covers the fallback to the end cell's
  // character.
  if (local(foldAnchor(*this), mine) != local(foldAnchor(other), theirs)) return false;
  if (foldBadge != other.foldBadge) return false;
  // The cell counts must agree before the loop below may index the other's cells.
  if (mine.size != theirs.size || cells.size() != other.cells.size()) return false;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (OverlayGeometry::localRect(cells[i], mine) !=
        OverlayGeometry::localRect(other.cells[i], theirs))
      return false;
  return true;
}

std::optional<ScreenInfo> OverlayPlacement::stripScreen(const std::optional<std::string>& id,
                                                        const std::vector<ScreenInfo>& screens) {
  if (!id) return std::nullopt;
  // The id holds a value by now, so a screen without one cannot match.
  const auto match = std::find_if(screens.begin(), screens.end(),
                                  [&](const ScreenInfo& screen) { return screen.id == id; });
  if (match == screens.end()) return std::nullopt;
  return *match;
}

std::optional<std::string> OverlayPlacement::displayID(const ScreenInfo& screen) {
  return screen.id;
}

std::optional<ScreenInfo> OverlayPlacement::dockScreen(const std::vector<ScreenInfo>& screens) {
  const auto docked = std::find_if(screens.begin(), screens.end(), [](const ScreenInfo& screen) {
    return OverlayGeometry::hasDock(screen.frame, screen.visibleFrame);
  });
  if (docked != screens.end()) return *docked;
  // Must come before front(), which needs a non-empty list.
  if (screens.empty()) return std::nullopt;
  return screens.front();
}
