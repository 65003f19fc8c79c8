/*
 * Paints a filled circle of fixed size with an outline, and lets mouse events through.
 */
#include "Tray/MenuBar/StateDot.h"

#include <QPainter>

#include "Style/Theme.h"

StateDot::StateDot(QColor colour, int diameter, QWidget* parent)
    : QWidget(parent), colour_(colour) {
  setFixedSize(diameter, diameter);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StateDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds(rect());
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour_);
  painter.drawEllipse(bounds);
  painter.setPen(QPen(Theme::ink(), 1));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its path, so half a unit of inset keeps the ring inside: a 7-wide dot
  // gets a 6-wide path.
  painter.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
}
