/*
 * Lays out and paints a pill with a dot, a line of text and an optional count capsule. The pill's
 * size comes from the measured text, and both the capsule's place and the painted boxes are
 * derived from that size. Layout can be asked for with a substitute measure, while painting uses
 * the real font metrics. A count below 1 leaves the capsule out of the text, the layout, the
 * painting and the accessibility label alike.
 */
#include "Tiles/SeriousLabel.h"

#include <cmath>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

namespace {

constexpr double dotSide = 7;
constexpr double spacing = 5;
constexpr double paddingX = 9;
constexpr double paddingY = 4;
constexpr double cornerRadius = 6;
constexpr double countPaddingX = 5;
constexpr double countOverhang = 6;

QFont textFont() {
  return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::semibold, 12);
}

QFont countFont() {
  return ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::semibold, 10);
}

}  // namespace

// The 30 is paddingX twice, dotSide and spacing (9 + 7 + 5 + 9), and the 8 is paddingY twice.
// Painting uses the constants themselves, so a change to one of them must be made here too or the
// text box no longer matches the text.
QSizeF SeriousLabel::size(std::string_view text, const TextMeasure& measure) {
  const QSizeF measured = measure(text, textFont());
  return {std::ceil(measured.width()) + 30, std::ceil(measured.height()) + 8};
}

std::string SeriousLabel::countText(const Localizer& localizer) const {
  if (more < 1) return {};
  return localizer.tr("+%lld", more);
}

QRectF SeriousLabel::countRect(const Localizer& localizer, const TextMeasure& measure) const {
  if (more < 1) return {};
  const QSizeF measured = measure(countText(localizer), countFont());
  const double width = std::ceil(measured.width()) + 2 * countPaddingX;
  const double height = measured.height();
  // Anchored by its right edge, so a longer count grows to the left: on a pill 80 wide, a count 22
  // wide starts at 80 + 6 - 22 = 64 and ends at 86.
  return {size(measure).width() + countOverhang - width, -countOverhang, width, height};
}

void SeriousLabel::paint(QPainter& painter, QPointF topLeft, const Localizer& localizer) const {
  const QSizeF pill = size();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(topLeft);
  painter.fillPath(continuousRoundedRect(QRectF(QPointF(), pill), cornerRadius),
                   Colour::srgb(SeriousPalette::labelHex));
  const double middle = pill.height() / 2;
  InsideBorder::dot(painter, QRectF(paddingX, middle - dotSide / 2, dotSide, dotSide),
                    Palette::dot(state));
  // The text starts at 9 + 7 + 5 = 21, which leaves it the pill's width less 30, exactly its
  // rounded-up advance.
  const double textLeft = paddingX + dotSide + spacing;
  drawTextLine(
      painter, text, textFont(), Qt::white,
      QRectF(textLeft, paddingY, pill.width() - textLeft - paddingX, pill.height() - 2 * paddingY),
      Qt::AlignLeft | Qt::AlignVCenter);
  if (more >= 1) {
    const QRectF count = countRect(localizer);
    // A radius of half the height rounds the ends fully.
    painter.fillPath(continuousRoundedRect(count, count.height() / 2),
                     Colour::srgb(SeriousPalette::secondaryHex));
    drawTextLine(painter, countText(localizer), countFont(), Qt::white, count, Qt::AlignCenter);
  }
  painter.restore();
}

// The number is written in plain digits here, without the localizer that the painted count goes
// through.
std::string SeriousLabel::accessibilityLabel() const {
  if (more < 1) return text;
  return text + ", +" + std::to_string(more);
}
