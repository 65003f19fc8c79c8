/*
 * Fills the whole rectangle at each paint, before child widgets draw.
 */
#include "Render/Ground.h"

#include <QPainter>

void Ground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
}
