#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {
namespace {

constexpr QPointF centre(10, 10);

// A ring with a sign inside it.
QPainterPath ringAround(const QPainterPath& sign) {
  QPainterPath ring;
  ring.addEllipse(centre, 8.3, 8.3);
  return strokedOutline(ring, 1.6).united(sign).simplified();
}

// A filled disc with a line's stroke cut out of it.
QPainterPath discCutBy(const QPainterPath& line) {
  QPainterPath disc;
  disc.addEllipse(centre, 9.1, 9.1);
  return disc.subtracted(strokedOutline(line, 1.9)).simplified();
}

}  // namespace

// A ring round a play triangle, its point to the right.
QPainterPath playCircle() {
  QPainterPath triangle(QPointF(7.9, 6.2));
  triangle.lineTo(14.2, 10);
  triangle.lineTo(7.9, 13.8);
  triangle.closeSubpath();
  return ringAround(triangle);
}

// A ring round a small rounded square.
QPainterPath stopCircle() {
  QPainterPath square;
  square.addRoundedRect(QRectF(6.9, 6.9, 6.2, 6.2), 1.1, 1.1);
  return ringAround(square);
}

// A ring round a plus sign.
QPainterPath plusCircle() {
  QPainterPath plus(QPointF(6.2, 10));
  plus.lineTo(13.8, 10);
  plus.moveTo(10, 6.2);
  plus.lineTo(10, 13.8);
  return ringAround(strokedOutline(plus, 1.8));
}

// A ring round a minus bar.
QPainterPath minusCircle() {
  QPainterPath bar(QPointF(6.2, 10));
  bar.lineTo(13.8, 10);
  return ringAround(strokedOutline(bar, 1.8));
}

// A ring round an arrow pointing down.
QPainterPath arrowDownCircle() {
  QPainterPath arrow(QPointF(10, 5.4));
  arrow.lineTo(10, 14.2);
  arrow.moveTo(6.4, 10.8);
  arrow.lineTo(10, 14.4);
  arrow.lineTo(13.6, 10.8);
  return ringAround(strokedOutline(arrow, 1.7));
}

// A filled disc with an arrow to the right cut out of it.
QPainterPath arrowRightCircleFill() {
  QPainterPath arrow(QPointF(5.6, 10));
  arrow.lineTo(14.0, 10);
  arrow.moveTo(10.4, 6.3);
  arrow.lineTo(14.2, 10);
  arrow.lineTo(10.4, 13.7);
  return discCutBy(arrow);
}

// A filled disc with a plus cut out of it.
QPainterPath plusCircleFill() {
  QPainterPath plus(QPointF(10, 5.6));
  plus.lineTo(10, 14.4);
  plus.moveTo(5.6, 10);
  plus.lineTo(14.4, 10);
  return discCutBy(plus);
}

// A filled disc with a check mark cut out of it.
QPainterPath checkmarkCircleFill() {
  QPainterPath check(QPointF(6.0, 10.3));
  check.lineTo(8.9, 13.1);
  check.lineTo(14.1, 7.2);
  return discCutBy(check);
}

}  // namespace SymbolDrawings
