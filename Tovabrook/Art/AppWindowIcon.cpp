/*
 * Draws the artwork anew for each listed size and collects the pictures in one icon.
 */
#include "Art/AppWindowIcon.h"

#include <QPixmap>

#include "Icon/AppIcon.h"
#include "Picture/OffscreenImage.h"

namespace AppWindowIcon {

QIcon make() {
  QIcon icon;
  for (const int pixels : sizes) icon.addPixmap(QPixmap::fromImage(picture(pixels)));
  return icon;
}

// A failed drawing becomes a null image, which addPixmap ignores.
QImage picture(int pixels) {
  return OffscreenImage::of(AppIcon::view(pixels), 1).value_or(QImage());
}

}  // namespace AppWindowIcon
