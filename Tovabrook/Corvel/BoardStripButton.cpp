/*
 * Draws a small bordered text button and passes its clicks through a guard before they reach the
 * owner's callback. The owner sets two flags: whether the friend is off the strip, which picks the
 * title and so the size, and whether the row is active, which together with the focus picks the
 * opacity read at the next paint.
 */
#include "Corvel/BoardStripButton.h"

#include <cmath>
#include <utility>

#include <QFontMetricsF>
#include <QPainter>

#include "L10n/L10n.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/BorderedRoundedRect.h"
#include "Text/ArtFonts.h"

BoardStripButton::BoardStripButton(Clock clock, std::function<void()> toggle, QWidget* parent)
    : QAbstractButton(parent), clock_(std::move(clock)), toggle_(std::move(toggle)) {
  setFont(ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::regular, fontSize));
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Gives the button a title, and with it a size hint, before its owner first sets the state.
  setStripOut(false);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A click the guard refuses is dropped, not kept for later.
    if (guard_.admit(clock_())) toggle_();
  });
}

QString BoardStripButton::title(bool stripOut) {
  return QString::fromStdString(stripOut ? L10n::trc("serious", "줄에 넣기")
                                         : L10n::trc("serious", "줄에서 빼기"));
}

void BoardStripButton::setStripOut(bool stripOut) {
  setText(title(stripOut));
  setAccessibleName(text());
  // The two titles differ in width and the size policy is fixed, so the layout has to ask for the
  // hint again.
  updateGeometry();
  update();
}

void BoardStripButton::setRowActive(bool active) {
  if (active == rowActive_) return;
  rowActive_ = active;
  update();
}

double BoardStripButton::opacity() const { return rowActive_ || hasFocus() ? 1 : faintOpacity; }

QSize BoardStripButton::sizeHint() const {
  const QFontMetricsF metrics(font());
  // Rounded up so that no part of a letter is cut: 40.2 gives 41, and 57 with 8 on either side.
  return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 2 * horizontalPadding,
          static_cast<int>(std::ceil(metrics.height())) + 2 * verticalPadding};
}

void BoardStripButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(opacity());
  const QRectF bounds(rect());
  paintBorderedRoundedRect(painter, bounds, cornerRadius, Qt::white,
                           Colour::srgb(SeriousPalette::borderHex), 1);
  painter.setPen(Colour::srgb(SeriousPalette::textHex));
  painter.setFont(font());
  painter.drawText(bounds, Qt::AlignCenter, text());
}

void BoardStripButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  update();
}

void BoardStripButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  update();
}
