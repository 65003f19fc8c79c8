#include "Strip/OverlayShape.h"

#include "Strip/OverlayGeometry.h"
#include "Strip/StripBubbleLine.h"

namespace OverlayShape {

std::vector<Rect> drawn(const OverlayContent& content) {
  const OverlayPlacement& placement = content.placement;
  const auto local = [&](const Rect& rect) {
    return OverlayGeometry::localRect(rect, placement.panelFrame).insetBy(-spill, -spill);
  };
  std::vector<Rect> shape;
  if (placement.badgeRect) {
    shape.push_back(local(OverlayPlacement::reachRect(*placement.badgeRect, placement.scale)));
    return shape;
  }
  for (const Rect& cell : placement.cells) shape.push_back(local(cell));
  if (placement.foldButtonRect) shape.push_back(local(*placement.foldButtonRect));
  for (const StripBubbleLine::PlacedBubble& bubble :
       StripBubbleLine::layout(content, content.cells()).bubbles) {
    const Point centre = StripBubbleLine::centre(bubble, placement.edge);
    const double width = bubble.size.width(), height = bubble.size.height();
    shape.push_back(Rect(centre.x - width / 2, centre.y - height / 2, width, height)
                        .insetBy(-spill, -spill));
  }
  return shape;
}

}  // namespace OverlayShape
