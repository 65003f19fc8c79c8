/*
 * Draws a symbol and a title side by side as one clickable label, with the size hint and the
 * painting both measured from the same font so that they agree.
 */
#include "Corvel/DetailLink.h"

#include <cmath>
#include <utility>

#include <QFontMetricsF>
#include <QPainter>

#include "Symbols/Symbols.h"

DetailLink::DetailLink(const QString& title, std::string symbol, const QFont& font, QColor colour,
                       QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), colour_(colour) {
  setText(title);
  setAccessibleName(title);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

double DetailLink::symbolSide() const { return QFontMetricsF(font()).height() * 0.8; }

// Both sides round up so that the title is not cut. With a font 15 high and a title 50 wide, the
// symbol is 12, and the hint is 12 + 4 + 50 = 66 by 15.
QSize DetailLink::sizeHint() const {
  const QFontMetricsF metrics(font());
  return {static_cast<int>(std::ceil(symbolSide() + symbolGap + metrics.horizontalAdvance(text()))),
          static_cast<int>(std::ceil(metrics.height()))};
}

void DetailLink::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Pressed, the link dims as a plain button's label does.
  if (isDown()) painter.setOpacity(0.6);
  const double side = symbolSide();
  Symbols::paint(painter, symbol_, QRectF(0, (height() - side) / 2, side, side), colour_);
  painter.setPen(colour_);
  painter.setFont(font());
  const QRectF title(side + symbolGap, 0, width() - side - symbolGap, height());
  painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, text());
  if (hasFocus()) {
    QColor ring = colour_;
    ring.setAlphaF(0.5f);
    painter.setPen(QPen(ring, 1, Qt::DotLine));
    // Half a point up from the bottom edge, a pen 1 wide stays inside the widget.
    painter.drawLine(QPointF(title.left(), height() - 0.5), QPointF(width(), height() - 0.5));
  }
}
