#include "Tray/MenuBar/MenuBarIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "L10n/L10n.h"

namespace {

constexpr std::uint32_t prefersLight = 2;

// The dome and the base under it, in points with y up.
QPainterPath shape() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.moveTo(3, 3.5);
  path.lineTo(15, 3.5);
  path.cubicTo(14.6, 8, 13.6, 11, 13, 13);
  path.cubicTo(11, 14.6, 7, 14.6, 5, 13);
  path.cubicTo(4.4, 11, 3.4, 8, 3, 3.5);
  path.closeSubpath();
  path.addRoundedRect(QRectF(0.5, 1, 17, 2.2), 1.1, 1.1);
  return path;
}

// How wide the dome's base is, the widest of the mark without the dot.
constexpr double calmWidth = 17;

// The eyes, in points with y up.
constexpr std::array<QRectF, 2> eyeHoles{QRectF(5.6, 6.4, 2, 2), QRectF(10.4, 6.4, 2, 2)};

// The mark in points through `points`, its eyes cleared by `clearEyes`.
void paint(QPainter& painter, const QTransform& points, bool attention, const QColor& fill,
           const std::function<void(QPainter&)>& clearEyes) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setTransform(points);
  painter.setBrush(fill);
  painter.drawPath(shape());

  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.save();
  clearEyes(painter);
  painter.restore();
  if (attention) {
    painter.drawEllipse(QRectF(11.6, 9.6, 9, 9));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawEllipse(QRectF(13, 11, 6.4, 6.4));
  }
}

}  // namespace

QColor MenuBarIcon::fill(std::optional<std::uint32_t> colorScheme) {
  return colorScheme == prefersLight ? QColor(0x3D, 0x2B, 0x33) : QColor(Qt::white);
}

QImage MenuBarIcon::slotImage(bool attention, const QColor& fill, int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const double scale = slotShare * pixels / calmWidth;
  const QTransform points(scale, 0, 0, -scale, (pixels - width * scale) / 2,
                          (pixels + height * scale) / 2);
  QPainter painter(&image);
  paint(painter, points, attention, fill, [&](QPainter& eyes) {
    // Whole pixels, so that the small sizes keep two sharp holes instead of two grey smudges.
    const int across = std::max(2, static_cast<int>(std::lround(eyeHoles[0].width() * scale)));
    for (const QRectF& eye : eyeHoles) {
      const QPointF centre = points.map(eye.center());
      const QRect hole(static_cast<int>(std::lround(centre.x() - across / 2.0)),
                       static_cast<int>(std::lround(centre.y() - across / 2.0)), across, across);
      eyes.resetTransform();
      eyes.setRenderHint(QPainter::Antialiasing, across > 3);
      if (across > 3)
        eyes.drawEllipse(hole);
      else
        eyes.drawRect(hole);
    }
  });
  return image;
}

QIcon MenuBarIcon::icon(bool attention, const QColor& fill) {
  QIcon icon;
  for (const int pixels : slotSizes)
    icon.addPixmap(QPixmap::fromImage(slotImage(attention, fill, pixels)));
  return icon;
}

std::string MenuBarIcon::description(bool attention) {
  return attention ? L10n::tr("토바브룩, 확인이 필요해요") : L10n::tr("토바브룩");
}
