/*
 * Converts rectangles by flipping them about the primary screen's lower edge, and lists the
 * screens in the strip's coordinates.
 */
#include "Strip/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace Screens {

// On a primary screen at (0, 0) and 1000 high, a rect at y 100 and 200 high gets the lower edge
// 700; toQt turns that back into 100.
Rect fromQt(const QRect& rect, const QRect& primary) {
  // QRect::bottom() is one pixel short of the edge; y + height is the edge itself.
  return Rect(rect.x() - primary.x(), primary.y() + primary.height() - (rect.y() + rect.height()),
              rect.width(), rect.height());
}

QRectF toQt(const Rect& rect, const QRect& primary) {
  return QRectF(rect.minX() + primary.x(), primary.y() + primary.height() - rect.maxY(),
                rect.width(), rect.height());
}

std::vector<ScreenInfo> current() {
  QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return {};
  const QRect origin = primary->geometry();
  std::vector<ScreenInfo> screens;
  const auto add = [&](const QScreen* screen) {
    screens.push_back(
        {fromQt(screen->geometry(), origin), fromQt(screen->availableGeometry(), origin)});
  };
  add(primary);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) add(screen);
  return screens;
}

}  // namespace Screens
