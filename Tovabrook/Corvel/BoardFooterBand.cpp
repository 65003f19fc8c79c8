/*
 * Holds the footer line at the left of a fixed-height band and paints the band's background.
 */
#include "Corvel/BoardFooterBand.h"

#include <QHBoxLayout>
#include <QPainter>

#include "Corvel/CorvelFooter.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"

BoardFooterBand::BoardFooterBand(AppModel& model, QWidget* parent) : QWidget(parent) {
  setFixedHeight(bandHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(horizontalPadding, 0, horizontalPadding, 0);
  footer_ = new CorvelFooter(model, this);
  row->addWidget(footer_, 0, Qt::AlignVCenter);
  // Takes the spare width, so the footer keeps to the left.
  row->addStretch(1);
}

void BoardFooterBand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // Painted after the white fill, which would otherwise cover it.
  painter.fillRect(QRect(0, 0, width(), 1), Colour::srgb(SeriousPalette::lineHex));
}
