#include "PillButton.h"

#include <QFontMetricsF>
#include <QPainter>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/TransparencyLayer.h"
#include "Style/Theme.h"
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

QSize PillButton::sizeHint() const {
  const QFontMetricsF metrics(font());
  const QSizeF label(metrics.horizontalAdvance(text()), metrics.height());
  return QSizeF(label.width() + 2 * metrics_.horizontalPadding,
                label.height() + 2 * metrics_.verticalPadding)
      .toSize()
      .expandedTo(QSize(1, 1));
}

QSize PillButton::minimumSizeHint() const { return sizeHint(); }

QPainterPath PillButton::capsule() const {
  const QRectF bounds(rect());
  return continuousRoundedRect(bounds, bounds.height() / 2);
}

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
    p.drawText(
        bounds.adjusted(horizontal, vertical, -horizontal, -vertical),
        Qt::AlignCenter | Qt::TextSingleLine, text());
    p.restore();
  };
  if (isEnabled()) {
    pill(painter);
    return;
  }
  TransparencyLayer::paint(painter, bounds.adjusted(0, 0, 0, metrics_.pressedDrop),
                          disabledOpacity, pill);
}
