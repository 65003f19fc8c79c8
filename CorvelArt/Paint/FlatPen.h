#pragma once

#include <QColor>
#include <QPen>

// A stroke with flat ends and mitred corners (limit 10): the art's lines where a drawing names no
// cap or join, unlike Qt's default pen (square caps, bevel joins, limit 2).
inline QPen flatPen(const QColor& colour, double width) {
  QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  return pen;
}
