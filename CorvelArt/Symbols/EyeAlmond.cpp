/*
 * Traces the almond from its left corner, over the top and back, in four mirrored curves.
 */
#include "Symbols/EyeAlmond.h"

QPainterPath eyeAlmond() {
  QPainterPath almond;
  almond.moveTo(1.8, 10);
  almond.cubicTo(4.2, 5.6, 7.0, 4.2, 10, 4.2);
  almond.cubicTo(13.0, 4.2, 15.8, 5.6, 18.2, 10);
  almond.cubicTo(15.8, 14.4, 13.0, 15.8, 10, 15.8);
  almond.cubicTo(7.0, 15.8, 4.2, 14.4, 1.8, 10);
  return almond;
}
