/*
 * Stacks header, card and footer, and paints the card and its hairlines itself. card_ is a plain
 * widget that holds the rows' layout and supplies the geometry paintEvent draws from. Adding or
 * hiding a row therefore needs no bookkeeping for lines, which are worked out afresh on each
 * paint.
 */
#include "SettingsWindow/FormSection.h"

#include <QPainter>
#include <QVBoxLayout>

QColor FormSection::cardFill() { return QColor(255, 255, 255); }
QColor FormSection::cardBorder() { return QColor(0, 0, 0, 26); }
QColor FormSection::hairline() { return QColor(0, 0, 0, 20); }

FormSection::FormSection(QWidget* header, QWidget* parent, QWidget* footer)
    : QWidget(parent),
      header_(header),
      footer_(footer),
      card_(new QWidget(this)),
      rows_(new QVBoxLayout(card_)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(headerSpacing);
  // Lined up with the rows' text, as a form's group titles and notes are.
  const auto indented = [column](QWidget* widget) {
    auto* indent = new QHBoxLayout;
    indent->setContentsMargins(horizontalPadding / 2, 0, 0, 0);
    indent->addWidget(widget);
    column->addLayout(indent);
  };
  if (header_) indented(header_);
  column->addWidget(card_);
  if (footer_) indented(footer_);
  rows_->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
  // 2 * 7 + 1 = 15 pixels: 7 above the hairline, 1 for the line, 7 below.
  rows_->setSpacing(2 * rowGap + 1);
}

QWidget* FormSection::addRow(QWidget* row) { return insertRow(rows_->count(), row); }

// The layout makes the row a child of card_, so its geometry is in the card's coordinates.
QWidget* FormSection::insertRow(int index, QWidget* row) {
  rows_->insertWidget(index, row);
  return row;
}

QRect FormSection::cardFrame() const { return card_->geometry(); }

void FormSection::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the 1-pixel border on whole pixels, inside the card's edge.
  const QRectF card = QRectF(cardFrame()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(cardBorder(), 1));
  painter.setBrush(cardFill());
  painter.drawRoundedRect(card, cardRadius, cardRadius);

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(hairline(), 1));
  const QWidget* above = nullptr;
  for (int i = 0; i < rows_->count(); ++i) {
    const QWidget* row = rows_->itemAt(i)->widget();
    // above stays on the last row that shows, so a hidden row between two others leaves one line,
    // not two.
    if (!row || row->isHidden()) continue;
    if (above) {
      // If the upper row's bottom is 39 and the next top is 55, (39 + 55 + 1) / 2 = 47, with 7
      // pixels free on either side. card_->y() moves that into the section's coordinates.
      const int y = card_->y() + (above->geometry().bottom() + row->geometry().top() + 1) / 2;
      painter.drawLine(card_->x() + horizontalPadding, y,
                       card_->x() + card_->width() - horizontalPadding, y);
    }
    above = row;
  }
}
