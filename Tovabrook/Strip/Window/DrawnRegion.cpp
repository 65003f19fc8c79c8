/*
 * Turns the alpha of an image, or of a widget rendered into one, into a region.
 */
#include "Strip/Window/DrawnRegion.h"

#include <QBitmap>

namespace DrawnRegion {

QRegion of(const QImage& picture) {
  if (picture.isNull()) return {};
  return QRegion(QBitmap::fromImage(picture.createAlphaMask()));
}

QRegion of(QWidget& widget, qreal ratio) {
  QImage picture((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return {};
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  // Leaving out DrawWindowBackground keeps the widget's own background from filling the picture.
  widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  return of(picture);
}

}  // namespace DrawnRegion
