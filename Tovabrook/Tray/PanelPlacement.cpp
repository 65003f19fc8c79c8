/*
 * Computes a popup's place from plain rectangles, without touching a window.
 */
#include "Tray/PanelPlacement.h"

#include <algorithm>

QRect PanelPlacement::anchor(const QRect& icon, QPoint cursor) {
  if (icon.isValid()) return icon;
  return {cursor, QSize(1, 1)};
}

QPoint PanelPlacement::origin(QSize panel, const QRect& anchor, const QRect& available) {
  // For a 24-wide icon at x 1890 and a 400-wide panel this gives 1702, which a 1920-wide area
  // starting at 0 limits to 1520.
  const int wantedX = anchor.x() + (anchor.width() - panel.width()) / 2;
  const int wantedY = anchor.y() + anchor.height();
  const int x = std::max(available.left(),
                         std::min(wantedX, available.x() + available.width() - panel.width()));
  const int y = std::max(available.top(),
                         std::min(wantedY, available.y() + available.height() - panel.height()));
  return {x, y};
}
