/*
 * Draws a capsule button and sizes it from its title, an optional symbol and a set of metrics. The
 * setters store a value and ask for a repaint; setSymbol() also asks for a new layout, because
 * symbolRoom() feeds sizeHint() as well as the painting. capsule() gives one outline for both the
 * fill and the hit test, so clicks in the corners outside it miss. paintEvent() keeps the whole
 * drawing in one function, which runs directly when the button is enabled and is handed to
 * TransparencyLayer when it is not.
 */
#include "Style/PillButton.h"

#include <utility>

#include <QFontMetricsF>
#include <QPainter>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/TransparencyLayer.h"
#include "Style/Theme.h"
#include "Symbols/Symbols.h"
#include "Text/ArtFonts.h"

PillButton::PillButton(const QString& text, QColor fill, bool prominent, QWidget* parent)
    : PillButton(text, fill, prominent, full, parent) {}

PillButton::PillButton(const QString& text, QColor fill, bool prominent, const Metrics& metrics,
                       QWidget* parent)
    : QAbstractButton(parent), fill_(fill), prominent_(prominent), metrics_(metrics) {
  setText(text);
  setFont(ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::heavy, metrics.fontSize));
  setSizePolicy(metrics.widens ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PillButton::setFill(QColor fill) {
  fill_ = fill;
  update();
}

void PillButton::setProminent(bool prominent) {
  prominent_ = prominent;
  update();
}

void PillButton::setSymbol(std::string name) {
  symbol_ = std::move(name);
  updateGeometry();
  update();
}

// The symbol at the title's size and the gap after it.
double PillButton::symbolRoom() const { return symbol_.empty() ? 0 : metrics_.fontSize + 5; }

// In the mini metrics a symbol adds 11 + 5 = 16 and the padding 8 on each side, so a title 40 wide
// asks for 40 + 16 + 16 = 72.
QSize PillButton::sizeHint() const {
  const QFontMetricsF metrics(font());
  const QSizeF label(metrics.horizontalAdvance(text()) + symbolRoom(), metrics.height());
  return QSizeF(label.width() + 2 * metrics_.horizontalPadding,
                label.height() + 2 * metrics_.verticalPadding)
      .toSize()
      .expandedTo(QSize(1, 1));
}

// The same as the ideal size, so that a layout does not squeeze the title.
QSize PillButton::minimumSizeHint() const { return sizeHint(); }

QPainterPath PillButton::capsule() const {
  const QRectF bounds(rect());
  return continuousRoundedRect(bounds, bounds.height() / 2);
}

// Tests the outline at rest, without the pressed drop, so the hit area holds still while the
// button is down.
bool PillButton::hitButton(const QPoint& position) const {
  return capsule().contains(QPointF(position));
}

void PillButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds(rect());
  const QColor background = prominent_ ? Theme::accent() : fill_;
  const QColor foreground = prominent_ ? QColor(Qt::white) : Theme::ink();
  const double drop = isDown() ? metrics_.pressedDrop : 0;
  const double borderWidth = metrics_.borderWidth;
  const int horizontal = metrics_.horizontalPadding, vertical = metrics_.verticalPadding;
  const auto pill = [&](QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, drop);
    p.fillPath(capsule(), background);
    // The border lies inside the edge, as a capsule inset by half its width.
    const QRectF inner =
        bounds.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    p.setPen(QPen(Theme::ink(), borderWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(continuousRoundedRect(inner, inner.height() / 2));
    p.setFont(font());
    p.setPen(foreground);
    const QRectF inside = bounds.adjusted(horizontal, vertical, -horizontal, -vertical);
    if (symbol_.empty()) {
      p.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text());
    } else {
      // The symbol and the title stay together in the middle.
      const double side = metrics_.fontSize;
      // With a 13-point symbol and a title 50 wide, the width is 50 + 18 = 68; around a centre of
      // 100 the symbol starts at 66 and the title at 84.
      const double width = QFontMetricsF(font()).horizontalAdvance(text()) + symbolRoom();
      const double left = inside.center().x() - width / 2;
      Symbols::paint(p, symbol_, QRectF(left, inside.center().y() - side / 2, side, side),
                     foreground);
      p.drawText(QRectF(left + symbolRoom(), inside.top(), width - symbolRoom(), inside.height()),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
    p.restore();
  };
  if (isEnabled()) {
    pill(painter);
    return;
  }
  // Fading the fill, border and title one by one would let the fill show through the border, so
  // the whole pill is handed over with a single opacity. The bounds reach lower by the pressed
  // drop to leave room for the shift.
  TransparencyLayer::paint(painter, bounds.adjusted(0, 0, 0, metrics_.pressedDrop), disabledOpacity,
                           pill);
}
