#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

// Fits a design box whole into a target rectangle, centred, at one scale for both axes: after it
// the painter draws in design units, and line widths given in them scale too.
void viewBox(QPainter& painter, const QSizeF& design, const QRectF& target);
