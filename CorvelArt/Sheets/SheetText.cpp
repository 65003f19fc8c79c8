/*
 * Measures a line of text once, when its item is built, and hands the size to a painted item whose
 * closure owns the text, font and colour and draws them later.
 */
#include "Sheets/SheetText.h"

#include <utility>

#include "Text/TextLine.h"
#include "Text/TextMeasure.h"

namespace SheetText {

SheetItem line(std::string text, const QFont& font, std::optional<QColor> colour) {
  // Must come before the capture below, which moves `text` away.
  const QSizeF size = TextMetrics::measured(text, font);
  return SheetItem::painted(
      size, [text = std::move(text), font, colour](QPainter& painter, const QRectF& rect,
                                                   const SheetContext& context) {
        // The fallback is looked up at painting time, so an uncoloured line follows the context it
        // is painted with.
        drawTextLine(painter, text, font, colour.value_or(context.foreground), rect,
                     Qt::AlignLeft | Qt::AlignVCenter);
      });
}

SheetItem rounded(std::string text, double size, ArtFonts::Weight weight,
                  std::optional<QColor> colour) {
  return line(std::move(text), ArtFonts::font(ArtFonts::Design::rounded, weight, size), colour);
}

}  // namespace SheetText
