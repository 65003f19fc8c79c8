#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

// The small bell the map shows beside a friend in trouble.
struct MapBell {
  static constexpr QSizeF size{12, 13};

  // Fitted into the rectangle, centred.
  static void paint(QPainter& painter, const QRectF& rect);
};
