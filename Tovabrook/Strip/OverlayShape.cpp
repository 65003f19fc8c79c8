/*
 * Renders the strip off screen, turns its alpha into a region and widens that region by `spill`.
 */
#include "Strip/OverlayShape.h"

#include <QBitmap>
#include <QImage>

#include "Strip/OverlayView.h"

namespace OverlayShape {

QRegion drawn(const OverlayContent& content, const StripPicture::Transitions& transitions,
              double now) {
  const QImage picture = OverlayView::picture(content, transitions, now);
  if (picture.isNull()) return {};
  const QRegion covered(QBitmap::fromImage(picture.createAlphaMask()));
  QRegion shape = covered;
  // The copies widen along the axes only: a lone pixel at (20, 20) adds (28, 20), (12, 20), (20,
  // 28) and (20, 12).
  for (const QPoint shift : {QPoint(spill, 0), QPoint(-spill, 0), QPoint(0, spill),
                             QPoint(0, -spill)})
    shape += covered.translated(shift);
  return shape;
}

}  // namespace OverlayShape
