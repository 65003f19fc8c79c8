/*
 * Joins three points of the rectangle and leaves the path unclosed, so a stroke has no top edge.
 */
#include "Strip/Picture/FoldChevron.h"

namespace FoldChevron {

QPainterPath path(const QRectF& rect) {
  QPainterPath chevron(rect.topLeft());
  chevron.lineTo(rect.center().x(), rect.bottom());
  chevron.lineTo(rect.topRight());
  return chevron;
}

}  // namespace FoldChevron
