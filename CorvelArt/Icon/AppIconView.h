#pragma once

#include <QPainter>
#include <QSizeF>

// The app icon as a picture `pixels` wide and high, one point a pixel; any size is drawn afresh.
struct AppIconView {
  int pixels = 0;

  QSizeF size() const { return {static_cast<double>(pixels), static_cast<double>(pixels)}; }
  // With its top left at the painter's origin.
  void paint(QPainter& painter) const;

  bool operator==(const AppIconView&) const = default;
};
