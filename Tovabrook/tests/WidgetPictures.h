#pragma once

#include <cstdlib>
#include <string>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "App/LightLook.h"
#include "KeptPictures.h"

// The app's look, as the app itself sets it, for tests that draw widgets.
inline void useLightLook() { LightLook::apply(); }

// The widget drawn over white at a device pixel ratio, as a person would see it.
inline QImage renderOverWhite(QWidget& widget, double ratio = 1) {
  QImage image(widget.size() * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Kept in tovabrook-pictures under the system's temporary folder, for a person to look at.
inline bool keepWidgetPicture(const QImage& image, const std::string& name) {
  return keepPictureIn("tovabrook-pictures", image, name);
}

// The colour of one point, the mean of the device pixels that make it up.
inline QColor pointColour(const QImage& image, double x, double y) {
  const int n = static_cast<int>(image.devicePixelRatio());
  const int left = static_cast<int>(x * n), top = static_cast<int>(y * n);
  int red = 0, green = 0, blue = 0;
  for (int dy = 0; dy < n; ++dy) {
    for (int dx = 0; dx < n; ++dx) {
      const QRgb p = image.pixel(left + dx, top + dy);
      red += qRed(p);
      green += qGreen(p);
      blue += qBlue(p);
    }
  }
  return QColor(red / (n * n), green / (n * n), blue / (n * n));
}

inline bool closeTo(const QColor& a, const QColor& b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}
