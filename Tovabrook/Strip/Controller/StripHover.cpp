#include "Strip/Controller/StripHover.h"

#include <QRectF>

#include "Filters/WaitingFilter.h"
#include "Strip/HoverPoll.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/StripFold.h"

namespace StripHover {
namespace {

std::optional<std::string> idOf(const std::optional<OverlayPlacement::Target>& target,
                                bool showFoldButton, const FoldPhase& fold,
                                const std::vector<Friend>& stripFriends) {
  if (!target) return std::nullopt;
  using Kind = OverlayPlacement::Target::Kind;
  switch (target->kind) {
    case Kind::hint:
      return std::string(WaitingFilter::hintID);
    case Kind::foldButton:
      if (!showFoldButton) return std::nullopt;
      return std::string(StripFold::buttonID);
    case Kind::badge:
      return std::string(StripFold::badgeID);
    case Kind::friendCell:
      if (fold.kind() == FoldPhase::Kind::unfolding || target->index >= stripFriends.size())
        return std::nullopt;
      return stripFriends[target->index].id;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> friendID(const OverlayPlacement& placement, Point at,
                                    bool showFoldButton, const FoldPhase& fold,
                                    const std::vector<Friend>& stripFriends) {
  return idOf(placement.target(at), showFoldButton, fold, stripFriends);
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
    const QRegion area(QRectF(local.minX(), local.minY(), local.width(), local.height())
                           .toAlignedRect()
                           .translated(0, 1));
    if (idOf(each.target, showFoldButton, fold, stripFriends)) taking += area - decided;
    decided += area;
  }
  return taking;
}

bool isControlID(const std::string& id) {
  return id == WaitingFilter::hintID || id == StripFold::buttonID || id == StripFold::badgeID;
}

bool foldButtonShown(const OverlayPlacement& placement, Point cursor, bool visible,
                     const FoldPhase& fold) {
  if (!visible || fold.kind() != FoldPhase::Kind::none || !placement.foldButtonRect) return false;
  Rect near = *placement.foldButtonRect;
  for (const Rect& cell : placement.cells) near = near.united(cell);
  return near.insetBy(-buttonReach, -buttonReach).contains(cursor);
}

Hover at(const OverlayPlacement& placement, Point cursor, bool visible, const FoldPhase& fold,
         const std::vector<Friend>& stripFriends) {
  Hover hover;
  hover.showFoldButton = foldButtonShown(placement, cursor, visible, fold);
  const std::optional<std::string> id =
      visible ? friendID(placement, cursor, hover.showFoldButton, fold, stripFriends)
              : std::nullopt;
  hover.clickThrough = !id;
  if (id && !isControlID(*id)) hover.hovered = id;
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
  return !(far && !current.hovered && !current.showFoldButton && current.clickThrough);
}

}  // namespace StripHover
