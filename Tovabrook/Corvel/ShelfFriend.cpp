/*
 * Paints the character calm and centred into one layer, then draws that layer faded, and partly
 * drained of colour for a past friend.
 */
#include "Corvel/ShelfFriend.h"

#include <cmath>

#include "Paint/DeviceGroup.h"
#include "Palette/Colour.h"
#include "View/CharacterView.h"

void ShelfFriend::paint(QPainter& painter, QPointF topLeft, double artTime,
                        const ArtEnvironment& environment) const {
  ArtEnvironment calm = environment;
  calm.calmMotion = true;
  const CharacterView view(friendRecord.character, friendRecord.state, characterSize);
  // (30 - 28) / 2 sets the character 1 point in from the square's left and top.
  const QPointF square = topLeft + QPointF((side - characterSize) / 2, (side - characterSize) / 2);
  const QRectF bounds = view.overflowRect(calm, artTime).translated(square);
  // One layer, so that the faded character's parts do not show through one another.
  const DeviceGroup group = DeviceGroup::render(
      painter, bounds, 1, [&](QPainter& layer) { view.paint(layer, square, artTime, calm); });
  if (group.isEmpty()) return;
  painter.save();
  // Multiplied with the painter's own opacity: 0.6 under a painter at 0.5 gives 0.3.
  painter.setOpacity(painter.opacity() * opacity());
  if (!past) {
    group.drawOn(painter);
  } else {
    // Four bytes a pixel, as the QRgb loop needs. Writing through scanLine detaches the copy, so
    // the group's own image keeps its colours.
    QImage grey = group.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < grey.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
      for (int x = 0; x < grey.width(); ++x)
        line[x] = Colour::desaturated(QColor::fromRgba(line[x]), pastDesaturation).rgba();
    }
    group.withImage(grey).drawOn(painter);
  }
  painter.restore();
}
