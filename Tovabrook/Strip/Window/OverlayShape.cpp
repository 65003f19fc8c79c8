/*
 * Renders the strip's picture and widens the region it covers.
 */
#include "Strip/Window/OverlayShape.h"

#include <QImage>

#include "Strip/Picture/OverlayView.h"
#include "Strip/Window/DrawnRegion.h"

namespace OverlayShape {

QRegion drawn(const OverlayContent& content, const StripMotion::Transitions& transitions,
              double now) {
  const QRegion covered = DrawnRegion::of(OverlayView::picture(content, transitions, now));
  QRegion shape = covered;
  // Shifting four ways turns a 10 by 10 square into a cross 16 wide and 16 high, without its
  // corners.
  for (const QPoint shift :
       {QPoint(spill, 0), QPoint(-spill, 0), QPoint(0, spill), QPoint(0, -spill)})
    shape += covered.translated(shift);
  return shape;
}

}  // namespace OverlayShape
