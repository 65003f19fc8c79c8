#include "Corvel/RowCrossFade.h"

#include <QEasingCurve>
#include <QPainter>

#include "Motion/UnitBezier.h"

namespace {

// Qt has no curve of its own that is this one.
qreal standardEaseInOut(qreal progress) { return UnitBezier::easeInOut().value(progress); }

}  // namespace

RowCrossFade::RowCrossFade(QWidget* row) : QWidget(row) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
  QEasingCurve easing;
  easing.setCustomType(&standardEaseInOut);
  animation_.setEasingCurve(easing);
  animation_.setDuration(durationMilliseconds);
  animation_.setStartValue(1.0);
  animation_.setEndValue(0.0);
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
  hide();
  before_ = row->grab();
  setGeometry(row->rect());
  raise();
  show();
  animation_.start();
}

double RowCrossFade::oldOpacity() const {
  return animation_.state() == QAbstractAnimation::Running ? animation_.currentValue().toDouble()
                                                           : 0;
}

void RowCrossFade::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(oldOpacity());
  painter.drawPixmap(0, 0, before_);
}
