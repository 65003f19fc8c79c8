#pragma once

#include <QColor>
#include <QPen>

// Every stroke of the art: round caps and joins, and a miter limit of 10.
inline QPen roundPen(const QColor& colour, double width) {
  QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pen.setMiterLimit(10);
  return pen;
}
