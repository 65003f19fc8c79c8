#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {
namespace {

constexpr QPointF badgeCentre(15, 5.6);
constexpr double badgeRadius = 4.6;

// A rounded rectangle's outline with a filled badge on its top-right corner, the badge cut free
// of the outline by a gap and the sign cut out of the badge.
QPainterPath withBadge(const QPainterPath& sign) {
  QPainterPath frame;
  frame.addRoundedRect(QRectF(1.8, 5.2, 14.6, 11.6), 2.6, 2.6);
  QPainterPath room;
  room.addEllipse(badgeCentre, badgeRadius + 1.4, badgeRadius + 1.4);
  QPainterPath badge;
  badge.addEllipse(badgeCentre, badgeRadius, badgeRadius);
  return strokedOutline(frame, 1.6)
      .subtracted(room)
      .united(badge.subtracted(strokedOutline(sign, 1.5)))
      .simplified();
}

QPainterPath across() {
  QPainterPath line(QPointF(badgeCentre.x() - 2.4, badgeCentre.y()));
  line.lineTo(badgeCentre.x() + 2.4, badgeCentre.y());
  return line;
}

}  // namespace

QPainterPath rectangleBadgeMinus() { return withBadge(across()); }

QPainterPath rectangleBadgePlus() {
  QPainterPath sign = across();
  sign.moveTo(badgeCentre.x(), badgeCentre.y() - 2.4);
  sign.lineTo(badgeCentre.x(), badgeCentre.y() + 2.4);
  return withBadge(sign);
}

}  // namespace SymbolDrawings
