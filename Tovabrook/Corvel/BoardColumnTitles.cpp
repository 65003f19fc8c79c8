/*
 * Lays out four translated column titles and paints a rule along the bottom edge.
 */
#include "Corvel/BoardColumnTitles.h"

#include <QPainter>

#include "Corvel/BoardRow.h"
#include "Corvel/PlainLabel.h"
#include "Corvel/WeightedColumns.h"
#include "L10n/L10n.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Text/ArtFonts.h"

BoardColumnTitles::BoardColumnTitles(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The weights and spacing come from BoardRow itself, so a change there moves the titles along
  // with the cells.
  auto* columns = new WeightedColumns(BoardRow::columnWeights(), BoardRow::columnSpacing, this);
  columns->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding,
                              verticalPadding);
  const QFont font = ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::semibold, 11.5);
  // The order must match the order in which BoardRow adds its cells: session, folder, state,
  // place.
  for (const char* title : {"세션", "폴더", "상태", "실행 위치"}) {
    QLabel* label = plainLabel(QString::fromStdString(L10n::trc("serious", title)), font,
                               Colour::srgb(SeriousPalette::secondaryHex), this);
    columns->addWidget(label);
    titles_.append(label);
  }
}

void BoardColumnTitles::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The last pixel row: at a height of 27 the rule lies at y = 26.
  painter.fillRect(QRect(0, height() - 1, width(), 1), Colour::srgb(SeriousPalette::lineHex));
}
