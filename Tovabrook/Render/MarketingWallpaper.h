#pragma once

#include <array>

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

// The made-up desktop's wallpaper: a pastel diagonal gradient with four soft blobs, sized by the
// larger side of the frame and placed by fractions of each side.
struct MarketingWallpaper {
  QSizeF frame;

  // A circle filled from its colour at the centre to clear at its edge.
  struct Blob {
    QRectF circle;
    QColor colour;
  };
  // In the order they are drawn.
  static std::array<Blob, 4> blobs(QSizeF frame);

  QSizeF size() const { return frame; }
  void paint(QPainter& painter) const;
};
