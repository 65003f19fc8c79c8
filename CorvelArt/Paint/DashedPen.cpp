/*
 * Divides dash lengths and offset by the pen's width, so 6 on, 4 off at width 2 becomes 3, 2.
 */
#include "Paint/DashedPen.h"

void setDashesInPoints(QPen& pen, const QList<qreal>& onOffPoints, qreal offsetPoints) {
  const qreal width = pen.widthF() > 0 ? pen.widthF() : 1;
  QList<qreal> pattern;
  pattern.reserve(onOffPoints.size());
  for (const qreal length : onOffPoints) pattern.append(length / width);
  pen.setDashPattern(pattern);
  pen.setDashOffset(offsetPoints / width);
}
