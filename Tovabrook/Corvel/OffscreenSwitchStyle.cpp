/*
 * Draws a 26 by 15 switch with plain painter calls between a save and a restore, so the caller's
 * pen, brush and render hints come back unchanged.
 */
#include "Corvel/OffscreenSwitchStyle.h"

#include <QPainter>

#include "Paint/ContinuousRoundedRect.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"

namespace OffscreenSwitchStyle {

QColor track(bool on) { return Colour::srgb(on ? 0x34C759 : SeriousPalette::borderHex); }

void paint(QPainter& painter, QPointF topLeft, bool on) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF capsule(topLeft, size);
  painter.fillPath(continuousRoundedRect(capsule, size.height() / 2), track(on));
  // With the capsule at x 0, the knob starts at 26 - 1.5 - 12 = 12.5 when on and at 1.5 when off.
  const double left = on ? capsule.right() - knobInset - knobDiameter : capsule.left() + knobInset;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(left, capsule.top() + knobInset, knobDiameter, knobDiameter));
  painter.restore();
}

}  // namespace OffscreenSwitchStyle
