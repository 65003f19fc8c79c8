#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

namespace {

// A round head over shoulders: a body rounded at the top and cut off flat at its bottom.
QPainterPath person(QPointF head, double headRadius, const QRectF& body) {
  QPainterPath shoulders;
  shoulders.addRoundedRect(body.adjusted(0, 0, 0, body.height()), body.height() * 0.8,
                           body.height() * 0.8);
  QPainterPath cut;
  cut.addRect(body);
  QPainterPath figure;
  figure.addEllipse(head, headRadius, headRadius);
  return figure.united(shoulders.intersected(cut));
}

}  // namespace

// Two people, the second behind the first's right shoulder with a clear gap round the first.
QPainterPath person2() {
  const QPainterPath front = person({7.6, 7}, 3.3, QRectF(1.5, 11.6, 12.2, 6));
  const QPainterPath back = person({14, 6.2}, 2.7, QRectF(10.4, 10.6, 8.3, 5.2));
  const QPainterPath gap = front.united(strokedOutline(front, 2.2));
  return front.united(back.subtracted(gap));
}

}  // namespace SymbolDrawings
