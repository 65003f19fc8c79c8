/*
 * Wraps characters and name tags as sheet pieces whose painters carry copies of what they draw.
 * Characters and strip tags take their time from the context at painting, while a name tag keeps
 * the `now` it was built with.
 */
#include "Sheets/SheetArt.h"

#include <utility>

#include "Palette/Palette.h"

namespace SheetArt {

SheetItem character(const CharacterView& view) {
  return SheetItem::painted(
      {view.size(), view.size()},
      [view](QPainter& painter, const QRectF& rect, const SheetContext& context) {
        view.paint(painter, rect.topLeft(), context.artTime(), context.art);
      });
}

SheetItem nameTag(const NameTag& tag, Instant now, std::shared_ptr<const Localizer> localizer) {
  // Measured before the localizer is moved into the painter below, and with the same `now`, so the
  // box fits the text drawn later.
  const QSizeF size = tag.size(now, *localizer);
  return SheetItem::painted(size, [tag, now, localizer = std::move(localizer)](
                                      QPainter& painter, const QRectF& rect, const SheetContext&) {
    tag.paint(painter, rect.topLeft(), now, *localizer);
  });
}

SheetItem stripNameTag(const StripNameTag& tag) {
  return SheetItem::painted(
      tag.size(), [tag](QPainter& painter, const QRectF& rect, const SheetContext& context) {
        tag.paint(painter, rect.topLeft(), context.artTime(), context.art);
      });
}

SheetItem tile(const SheetItem& content, QMarginsF padding, const QColor& fill, double radius) {
  // Padding comes first so that the fill covers it too.
  return content.padded(padding).background(SheetFill::colour(fill), radius);
}

SheetItem stateTile(CharacterAssignment assignment, const CorvelState& state) {
  return tile(character(CharacterView(assignment, state, 140)), QMarginsF(10, 10, 10, 14),
              Palette::tile(state), 16);
}

}  // namespace SheetArt
