/*
 * Lays out a plain-text explanation at a fixed width and shows it as a popup beside its anchor.
 * The constructor settles the size once, showBelowAnchor() places that size on the anchor's screen
 * through position(), and mousePressEvent() decides whether a press that closes the popup may also
 * reach the widget under it.
 */
#include "Style/HelpPopover.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "Style/ThemeFont.h"

HelpPopover::HelpPopover(const QString& text, QWidget* anchor)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint),
      anchor_(anchor),
      label_(new QLabel(text, this)) {
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setFont(textStyleFont(TextStyle::callout));
  // The font and the wrapping must be set before this, since heightForWidth() measures with them.
  label_->setFixedSize(textWidth, label_->heightForWidth(textWidth));
  label_->move(padding, padding);
  setFixedSize(textWidth + 2 * padding, label_->height() + 2 * padding);
}

QPoint HelpPopover::position(const QRect& anchor, const QSize& size, const QRect& screen) {
  const int centre = anchor.left() + anchor.width() / 2;
  int x = centre - size.width() / 2;
  int y = anchor.bottom() + 1;
  // On a screen from 0 to 999 a popup 308 wide gets an x of at most 692; when it is wider than the
  // screen, the left edge wins.
  x = std::max(screen.left(), std::min(x, screen.right() + 1 - size.width()));
  if (y + size.height() > screen.bottom() + 1) y = anchor.top() - size.height();
  y = std::max(screen.top(), y);
  return {x, y};
}

void HelpPopover::showBelowAnchor() {
  const QRect anchor(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
  QScreen* screen = anchor_->screen();
  const QRect area = screen ? screen->availableGeometry() : anchor;
  move(position(anchor, size(), area));
  show();
}

void HelpPopover::mousePressEvent(QMouseEvent* event) {
  const QPoint onAnchor = anchor_->mapFromGlobal(event->globalPosition().toPoint());
  // Qt replays a press outside a popup to the widget beneath unless this attribute is set. It is
  // set afresh for each press, so a press elsewhere is still replayed.
  setAttribute(Qt::WA_NoMouseReplay, anchor_->rect().contains(onAnchor));
  QFrame::mousePressEvent(event);
}

void HelpPopover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
