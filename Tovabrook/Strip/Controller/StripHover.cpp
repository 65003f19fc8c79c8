/*
 * Works out from a placement and a cursor position how the strip answers the mouse. `targetOf`
 * holds the rule for which areas count at the moment, and both `targetAt` for a point and
 * `targetArea` for a region go through it, so one change there reaches both. `at` joins the
 * answers into a `Hover`, and `pollUpdates` compares the last one with the cursor to skip idle
 * polls. No state is kept here.
 */
#include "Strip/Controller/StripHover.h"

#include "Paint/QtGeometry.h"
#include "Strip/HoverPoll.h"
#include "Strip/OverlayGeometry.h"

namespace StripHover {
namespace {

std::optional<StripTarget> targetOf(const std::optional<OverlayPlacement::Target>& area,
                                    bool showFoldButton, const FoldPhase& fold,
                                    const std::vector<Friend>& stripFriends) {
  if (!area) return std::nullopt;
  using Kind = OverlayPlacement::Target::Kind;
  switch (area->kind) {
    case Kind::hint:
      return StripTarget::hint();
    case Kind::foldButton:
      if (!showFoldButton) return std::nullopt;
      return StripTarget::foldButton();
    case Kind::badge:
      return StripTarget::badge();
    case Kind::friendCell:
      // The index comes from the placement and the friends from the caller, so it is checked
      // before use: with three friends, index 3 gives no target.
      if (fold.kind() == FoldPhase::Kind::unfolding || area->index >= stripFriends.size())
        return std::nullopt;
      return StripTarget::ofFriend(stripFriends[area->index].id);
  }
  return std::nullopt;
}

}  // namespace

std::optional<StripTarget> targetAt(const OverlayPlacement& placement, Point at,
                                    bool showFoldButton, const FoldPhase& fold,
                                    const std::vector<Friend>& stripFriends) {
  return targetOf(placement.target(at), showFoldButton, fold, stripFriends);
}

QRegion targetArea(const OverlayPlacement& placement, bool showFoldButton, const FoldPhase& fold,
                   const std::vector<Friend>& stripFriends) {
  QRegion taking;
  // What an earlier area holds is decided there, whatever a later one would say.
  QRegion decided;
  for (const OverlayPlacement::TargetArea& each : placement.targetAreas()) {
    const Rect local = OverlayGeometry::localRect(each.area, placement.panelFrame);
    // A cursor pixel stands for the point at its top edge, so an area's rows hold the pixels
    // just below them.
    const QRegion area(QtGeometry::alignedToQt(local).translated(0, 1));
    // An area is added to `decided` even when it gives no target. A fold button that is not shown
    // thus keeps its square out of a cell that comes later in the list.
    if (targetOf(each.target, showFoldButton, fold, stripFriends)) taking += area - decided;
    decided += area;
  }
  return taking;
}

bool foldButtonShown(const OverlayPlacement& placement, Point cursor, bool visible,
                     const FoldPhase& fold) {
  if (!visible || fold.kind() != FoldPhase::Kind::none || !placement.foldButtonRect) return false;
  Rect near = *placement.foldButtonRect;
  for (const Rect& cell : placement.cells) near = near.united(cell);
  // A negative inset grows the rectangle: cells and button spanning x 100 to 300 answer from 94 to
  // 306. It is a single rectangle round them all, so the gaps between cells count as near.
  return near.insetBy(-buttonReach, -buttonReach).contains(cursor);
}

Hover at(const OverlayPlacement& placement, Point cursor, bool visible, const FoldPhase& fold,
         const std::vector<Friend>& stripFriends) {
  Hover hover;
  hover.showFoldButton = foldButtonShown(placement, cursor, visible, fold);
  const std::optional<StripTarget> target =
      visible ? targetAt(placement, cursor, hover.showFoldButton, fold, stripFriends)
              : std::nullopt;
  // The badge, the hint and the button take the mouse as well, though they leave `hovered` empty.
  hover.clickThrough = !target;
  if (target && target->isFriend()) hover.hovered = target->friendID();
  return hover;
}

Rect stripArea(const OverlayPlacement& placement) {
  Rect area = Rect::null();
  for (const Rect& cell : placement.cells) area = area.united(cell);
  if (placement.foldButtonRect) area = area.united(*placement.foldButtonRect);
  if (placement.badgeRect) area = area.united(*placement.badgeRect);
  return area;
}

bool pollUpdates(Point cursor, const Rect& area, const Hover& current) {
  const bool far =
      area.isNull() || !area.insetBy(-HoverPoll::approach, -HoverPoll::approach).contains(cursor);
  // A far cursor still needs an update while `current` holds something from before, so that it
  // gets cleared. After that, far polls are skipped until the cursor comes near again.
  return !(far && !current.hovered && !current.showFoldButton && current.clickThrough);
}

}  // namespace StripHover
