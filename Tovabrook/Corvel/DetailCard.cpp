/*
 * Pads a column for content and paints the rounded ground behind it, looking the colours up at
 * each paint from a theme fixed at construction.
 */
#include "Corvel/DetailCard.h"

#include <QPainter>

#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/BorderedRoundedRect.h"
#include "Style/Theme.h"

DetailCard::Look DetailCard::look(AppTheme theme) {
  if (theme == AppTheme::serious)
    return {8, Colour::srgb(SeriousPalette::selectedRowHex), Colour::srgb(SeriousPalette::lineHex),
            1};
  QColor border = Theme::ink();
  border.setAlphaF(0.8f);
  return {12, Theme::paper(), border, 1.5};
}

DetailCard::DetailCard(AppTheme theme, QWidget* parent) : QWidget(parent), theme_(theme) {
  column_ = new QVBoxLayout(this);
  // The padding is the same in both looks, and is wider than the border of 1 or 1.5, so content
  // keeps clear of it.
  column_->setContentsMargins(padding, padding, padding, padding);
  column_->setSpacing(spacing);
}

void DetailCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Look colours = look(theme_);
  paintBorderedRoundedRect(painter, QRectF(rect()), colours.cornerRadius, colours.fill,
                           colours.border, colours.borderWidth);
}
