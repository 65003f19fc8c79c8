#include "Tray/MenuBar/MenuBarIcon.h"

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

}  // namespace

QColor MenuBarIcon::fill(std::optional<std::uint32_t> colorScheme) {
  return colorScheme == prefersLight ? QColor(0x3D, 0x2B, 0x33) : QColor(Qt::white);
}

QImage MenuBarIcon::image(bool attention, const QColor& fill, int devicePixelRatio) {
  QImage image(width * devicePixelRatio, height * devicePixelRatio,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(devicePixelRatio);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Points with the origin at the bottom-left corner and y growing upwards.
  painter.translate(0, height);
  painter.scale(1, -1);

  painter.setBrush(fill);
  painter.drawPath(shape());

  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.drawEllipse(QRectF(5.6, 6.4, 2, 2));
  painter.drawEllipse(QRectF(10.4, 6.4, 2, 2));
  if (attention) {
    painter.drawEllipse(QRectF(11.6, 9.6, 9, 9));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawEllipse(QRectF(13, 11, 6.4, 6.4));
  }
  return image;
}

QIcon MenuBarIcon::icon(bool attention, const QColor& fill) {
  QIcon icon;
  for (const int ratio : {1, 2}) icon.addPixmap(QPixmap::fromImage(image(attention, fill, ratio)));
  return icon;
}

std::string MenuBarIcon::description(bool attention) {
  return attention ? L10n::tr("토바브룩, 확인이 필요해요") : L10n::tr("토바브룩");
}
