/*
 * Builds the list of pressable elements from a content and finds the one under a point. A folded
 * strip yields at most its badge; otherwise friends come first, then the hint, then the fold
 * button. The order carries meaning: the hit test runs from the back, so a later element wins
 * where rects overlap.
 */
#include "Strip/Picture/OverlayElements.h"

#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/StripHintPill.h"
#include "Strip/Picture/StripPicture.h"
#include "Strip/StripFold.h"
#include "Tiles/SeriousTile.h"

std::vector<OverlayElement> OverlayElement::of(const OverlayContent& content,
                                               const Localizer& localizer) {
  const OverlayPlacement& placement = content.placement;
  std::vector<OverlayElement> elements;
  // A badge replaces everything else. The return stands outside the rect check, so a badge without
  // a rect gives an empty list rather than the friends.
  if (placement.badge) {
    if (placement.badgeRect) {
      elements.push_back(
          {StripTarget::badge(),
           StripFold::accessibilityText(placement.badge->total, placement.badge->waiting,
                                        content.theme, localizer),
           localizer.tr("줄 펼치기"),
           OverlayGeometry::localRect(*placement.badgeRect, placement.panelFrame)});
    }
    return elements;
  }
  // Friends without a cell get no element, as cells() stops at the shorter list.
  for (const OverlayContent::Cell& cell : content.cells()) {
    const Friend& f = *cell.friendRecord;
    const std::string name = content.theme == AppTheme::serious
                                 ? SeriousTile::accessibilityText(f.name, f.state, localizer)
                                 : f.name + ", " + f.state.label(localizer);
    elements.push_back({StripTarget::ofFriend(f.id), name, "", content.characterRect(cell.index)});
  }
  if (placement.hint) {
    // A hint can be set while it has no local rect; it is then left out.
    if (const std::optional<Rect> hint = placement.localHint()) {
      elements.push_back({StripTarget::hint(),
                          StripPicture::hintText(content, *placement.hint, localizer),
                          StripHintPill::help(localizer), *hint});
    }
  }
  if (placement.foldButtonRect) {
    elements.push_back(
        {StripTarget::foldButton(), localizer.tr("줄 접기"), localizer.tr("줄 접기"),
         OverlayGeometry::localRect(*placement.foldButtonRect, placement.panelFrame)});
  }
  return elements;
}

std::optional<OverlayElement> OverlayElement::at(const std::vector<OverlayElement>& elements,
                                                 Point point) {
  // If the fold button overlaps a friend's rect, a point in both yields the fold button, which was
  // added later.
  for (auto each = elements.rbegin(); each != elements.rend(); ++each)
    if (each->rect.contains(point)) return *each;
  return std::nullopt;
}
