#pragma once

#include <QList>
#include <QPen>

// Qt counts a pen's dash pattern and offset in pen widths; the drawings give them in points.
// Sets them from points on a pen whose width is already set (a cosmetic width 0 counts as 1).
void setDashesInPoints(QPen& pen, const QList<qreal>& onOffPoints, qreal offsetPoints = 0);
