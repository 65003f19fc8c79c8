/*
 * Draws a checkable button as a rounded track with a round knob at one end. track() centres the
 * nominal size in whatever rectangle the widget is given, and both the painting and the hit test
 * use it, so clicks beside the track are ignored. The toggling is left to QAbstractButton; the
 * painting just reads the checked, pressed, focused and enabled states.
 */
#include "Style/SwitchButton.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The knob's inset is 2 at the regular height, and in proportion at the small one.
constexpr double knobInsetPerHeight = 2.0 / SwitchButton::trackHeight;
constexpr double disabledOpacity = 0.45;

}  // namespace

SwitchButton::SwitchButton(const QString& accessibleText, QWidget* parent)
    : SwitchButton(accessibleText, Size::regular, parent) {}

SwitchButton::SwitchButton(const QString& accessibleText, Size size, QWidget* parent)
    : QAbstractButton(parent), size_(size) {
  // Without this a click would still signal, but the knob would not change sides.
  setCheckable(true);
  setText(accessibleText);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwitchButton::trackSize(Size size) {
  return size == Size::small ? QSize(smallTrackWidth, smallTrackHeight)
                             : QSize(trackWidth, trackHeight);
}

QSize SwitchButton::sizeHint() const { return trackSize(size_); }

QRectF SwitchButton::track() const {
  const QSizeF size(trackSize(size_));
  return QRectF(QRectF(rect()).center() - QPointF(size.width() / 2, size.height() / 2), size);
}

bool SwitchButton::hitButton(const QPoint& position) const {
  return track().contains(QPointF(position));
}

void SwitchButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(disabledOpacity);
  const QRectF bar = track();
  const double radius = bar.height() / 2;
  // Both colours come from the active group, so they stay the same in an inactive window; the
  // opacity alone marks a disabled switch.
  const QColor on = palette().color(QPalette::Active, QPalette::Highlight);
  const QColor off = palette().color(QPalette::Active, QPalette::Midlight).darker(112);
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? on : off);
  painter.drawRoundedRect(bar, radius, radius);
  if (hasFocus()) {
    painter.setPen(QPen(on.lighter(130), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bar.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
  }

  // At the regular size the inset is 2 and the knob 18, with its left edge at 2 when off and 38 -
  // 2 - 18 = 18 when on. The small track, 18 high, gives about 1.64 and 14.73.
  const double knobInset = bar.height() * knobInsetPerHeight;
  const double knob = bar.height() - 2 * knobInset;
  const double left = isChecked() ? bar.right() - knobInset - knob : bar.left() + knobInset;
  const QRectF knobRect(left, bar.top() + knobInset, knob, knob);
  painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
  painter.setBrush(isDown() ? QColor(242, 242, 242) : QColor(Qt::white));
  painter.drawEllipse(knobRect);
}
