/*
 * Draws a ring of fading spokes and moves the brightest one on with a timer that runs between the
 * show and hide events.
 */
#include "Style/BusySpinner.h"

#include <QPainter>
#include <QPen>

BusySpinner::BusySpinner(int side, QWidget* parent) : QWidget(parent) {
  setFixedSize(side, side);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  timer_.setInterval(stepMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] {
    step_ = (step_ + 1) % spokes;
    update();
  });
}

void BusySpinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = palette().color(QPalette::WindowText);
  const double radius = width() / 2.0;
  painter.translate(radius, height() / 2.0);
  for (int spoke = 0; spoke < spokes; ++spoke) {
    // The spoke of this step is the brightest; the ones behind it fade.
    const int behind = (step_ - spoke + spokes) % spokes;
    QColor colour = ink;
    // Opacity falls evenly from the full ink at 0 behind to a quarter of it at 11 behind.
    colour.setAlphaF(ink.alphaF() * (1.0f - 0.75f * float(behind) / (spokes - 1)));
    QPen pen(colour, radius * 0.22, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.save();
    painter.rotate(360.0 * spoke / spokes);
    painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
    painter.restore();
  }
}

void BusySpinner::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  timer_.start();
}

void BusySpinner::hideEvent(QHideEvent* event) {
  // The step is kept, so the next showing goes on from the same spoke.
  timer_.stop();
  QWidget::hideEvent(event);
}
