/*
 * Shortens a line of text to the widget's current width at each paint, while the full text stays
 * stored and serves as the accessible name.
 */
#include "Style/ElidedLabel.h"

#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : ElidedLabel(text, Qt::ElideMiddle, parent) {}

ElidedLabel::ElidedLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent)
    : QWidget(parent), text_(text), mode_(mode) {
  // Ignoring the hint's width lets a layout squeeze or stretch the label, so long text can't widen
  // the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setAccessibleName(text_);
}

void ElidedLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text_);
  // The hint depends on the text, so the layout has to be told; this alone doesn't repaint.
  updateGeometry();
  update();
}

QString ElidedLabel::shown() const {
  return QFontMetricsF(font()).elidedText(text_, mode_, width());
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetricsF metrics(font());
  // Rounded up, since a width cut below the text's advance would elide text given its full hint.
  return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))),
          static_cast<int>(std::ceil(metrics.height()))};
}

QSize ElidedLabel::minimumSizeHint() const { return {0, sizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // As a label draws it, dimmed while disabled.
  style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                        shown(), QPalette::WindowText);
}

void ElidedLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}
