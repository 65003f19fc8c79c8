/*
 * Covers a row with a picture of its earlier look and fades that out over the live row. begin has
 * to run before the row changes, as it grabs what the row shows at that moment.
 */
#include "Corvel/RowCrossFade.h"

#include <QPainter>

RowCrossFade::RowCrossFade(QWidget* row) : QWidget(row) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this] { update(); });
  connect(&animation_, &QVariantAnimation::finished, this, [this] {
    hide();
    before_ = QPixmap();
  });
}

void RowCrossFade::begin() {
  QWidget* row = parentWidget();
  if (!row->isVisible() || row->size().isEmpty()) return;
  animation_.stop();
  // Hidden before the grab, so a fade still running does not end up in the new picture.
  hide();
  before_ = row->grab();
  setGeometry(row->rect());
  raise();
  show();
  animation_.start();
}

double RowCrossFade::oldOpacity() const { return 1 - animation_.progress(); }

void RowCrossFade::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(oldOpacity());
  painter.drawPixmap(0, 0, before_);
}
