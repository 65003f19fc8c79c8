/*
 * Paints a filled circle and, unless the ring is off, an ink outline over its edge. The size is
 * fixed at construction, and mouse events pass through to the widget below.
 */
#include "Style/StateDot.h"

#include <QPainter>

#include "Style/Theme.h"

StateDot::StateDot(QColor colour, int diameter, QWidget* parent)
    : StateDot(colour, diameter, Ring::ink, parent) {}

StateDot::StateDot(QColor colour, int diameter, Ring ring, QWidget* parent)
    : QWidget(parent), colour_(colour), ring_(ring) {
  setFixedSize(diameter, diameter);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StateDot::setColour(QColor colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void StateDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds(rect());
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour_);
  painter.drawEllipse(bounds);
  if (ring_ == Ring::none) return;
  painter.setPen(QPen(Theme::ink(), 1));
  painter.setBrush(Qt::NoBrush);
  // Half the pen's width inward keeps the outline inside the widget: a dot of 10 gets a ring path
  // of 9.
  painter.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
}
