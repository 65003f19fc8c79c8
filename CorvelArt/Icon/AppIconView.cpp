/*
 * Draws nothing for zero or negative sizes.
 */
#include "Icon/AppIconView.h"

#include "Icon/AppIconDrawing.h"

void AppIconView::paint(QPainter& painter) const {
  if (pixels <= 0) return;
  AppIconDrawing::forPixels(pixels).draw(painter);
}
