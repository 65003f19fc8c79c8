/*
 * Draws a group's title and count in colours that depend on both the group and the count. A new
 * count goes through setCount to showCount, which brings the label, title colour, spoken name and
 * painted background up to date together. The title and the background both take their colours
 * from look(), so they change as one.
 */
#include "Corvel/BoardCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include "Corvel/PlainLabel.h"
#include "L10n/L10n.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/BorderedRoundedRect.h"
#include "Style/ElidedLabel.h"
#include "Text/ArtFonts.h"

namespace {

constexpr std::uint32_t highlightedTitleHex = 0x7A5200;

}  // namespace

bool BoardCard::highlighted(BoardGroup group, int count) {
  // Attention with 1 friend is highlighted; attention with 0, or another group with 5, stays
  // plain.
  return group == BoardGroup::attention && count > 0;
}

BoardCard::Look BoardCard::look(bool highlighted) {
  if (highlighted)
    return {Colour::srgb(highlightedTitleHex), Colour::srgb(SeriousPalette::cardAttentionHex),
            Colour::srgb(SeriousPalette::cardAttentionBorderHex)};
  return {Colour::srgb(SeriousPalette::secondaryHex), Qt::white,
          Colour::srgb(SeriousPalette::lineHex)};
}

BoardCard::BoardCard(BoardGroup group, QWidget* parent) : QWidget(parent), group_(group) {
  // The cards share the row equally, whatever their titles need.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(padding, padding, padding, padding);
  column->setSpacing(2);
  title_ = new ElidedLabel(QString::fromStdString(group_.title(Localizer::current())),
                           Qt::ElideRight, this);
  title_->setFont(ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::semibold, 11.5));
  column->addWidget(title_);
  // The standard face's figures are all one width, so the counts stand as monospaced digits.
  countLabel_ =
      plainLabel({}, ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::bold, 22),
                 Colour::srgb(SeriousPalette::textHex), this);
  column->addWidget(countLabel_);
  // Needed here because count_ starts at 0: a later setCount(0) returns early and would leave the
  // count label empty.
  showCount();
}

void BoardCard::setCount(int count) {
  if (count == count_) return;
  count_ = count;
  showCount();
}

QString BoardCard::accessibleText() const {
  return title_->text() + ", " + QString::number(count_);
}

void BoardCard::showCount() {
  countLabel_->setText(QString::number(count_));
  // Set at each change, since going from 0 to 1 in the attention group changes the title's colour
  // too.
  setTextColour(*title_, look(isHighlighted()).title);
  setAccessibleName(accessibleText());
  // The fill and border are painted by the card itself, so new label text alone would not refresh
  // them.
  update();
}

void BoardCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Look colours = look(isHighlighted());
  paintBorderedRoundedRect(painter, QRectF(rect()), cornerRadius, colours.fill, colours.border, 1);
}
