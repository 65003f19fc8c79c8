#include "Art/SeriousTileWidget.h"

#include <cmath>
#include <utility>

#include <QPainter>
#include <QString>

namespace {

// The square with the dot, which overhangs its top right corner, when the tile shows one.
QRectF drawn(const SeriousTile& tile) {
  const QRectF square(QPointF(), tile.frameSize());
  return tile.showsDot ? square.united(tile.dotRect()) : square;
}

}  // namespace

SeriousTileWidget::SeriousTileWidget(SeriousTile tile, QWidget* parent)
    : QWidget(parent), tile_(std::move(tile)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString::fromStdString(tile_.accessibilityLabel()));
  setFixedSize(sizeHint());
}

QRectF SeriousTileWidget::square() const {
  return {QPointF(0, -drawn(tile_).top()), tile_.frameSize()};
}

QSize SeriousTileWidget::sizeHint() const {
  const QRectF box = drawn(tile_);
  return {static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height()))};
}

void SeriousTileWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A tile without a transition is the same at every time.
  tile_.paint(painter, square().topLeft(), 0);
}
