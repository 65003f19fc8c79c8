#include <QPainterPath>

#include "Symbols/SymbolDrawings.h"
#include "Symbols/SymbolStroke.h"

namespace SymbolDrawings {

// Two switches, one above the other: the upper one's knob on the left, the lower one's on the
// right, each knob a ring on its track.
QPainterPath switch2() {
  QPainterPath tracks(QPointF(8.6, 6.0));
  tracks.lineTo(17.6, 6.0);
  tracks.moveTo(2.4, 14.0);
  tracks.lineTo(11.4, 14.0);
  QPainterPath knobs;
  knobs.addEllipse(QPointF(5.2, 6.0), 2.9, 2.9);
  knobs.addEllipse(QPointF(14.8, 14.0), 2.9, 2.9);
  return strokedOutline(tracks, 1.6).united(strokedOutline(knobs, 1.6)).simplified();
}

}  // namespace SymbolDrawings
