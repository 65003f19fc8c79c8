/*
 * Converts between Qt's y-down coordinates and the strip's y-up ones, whose origin is the primary
 * screen's bottom-left corner, and lists the screens in the latter. toQt undoes fromQt only when
 * both get the same primary geometry.
 */
#include "Platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace Screens {

// QRect::bottom() is one pixel short of the edge; y + height is the edge itself.
Rect fromQt(const QRect& rect, const QRect& primary) {
  // With a primary of 1920x1080 at (0, 0), a rect at (100, 50) of 300x200 gets y = 1080 - 250 =
  // 830, its lower edge.
  return Rect(rect.x() - primary.x(), primary.y() + primary.height() - (rect.y() + rect.height()),
              rect.width(), rect.height());
}

Point fromQt(const QPointF& point, const QRect& primary) {
  return {point.x() - primary.x(), primary.y() + primary.height() - point.y()};
}

QRectF toQt(const Rect& rect, const QRect& primary) {
  // Qt wants the top edge, hence maxY: the rect above has maxY 1030 and returns to y = 50.
  return QRectF(rect.minX() + primary.x(), primary.y() + primary.height() - rect.maxY(),
                rect.width(), rect.height());
}

QPointF toQt(Point point, const QRect& primary) {
  return QPointF(point.x + primary.x(), primary.y() + primary.height() - point.y);
}

std::optional<std::string> id(const std::string& manufacturer, const std::string& model,
                              const std::string& serialNumber, const std::string& name) {
  // Unknown parts keep their separators: maker "A", no model and serial "7" give "A||7".
  if (!manufacturer.empty() || !model.empty() || !serialNumber.empty())
    return manufacturer + "|" + model + "|" + serialNumber;
  if (!name.empty()) return name;
  return std::nullopt;
}

std::optional<std::string> id(const QScreen& screen) {
  return id(screen.manufacturer().toStdString(), screen.model().toStdString(),
            screen.serialNumber().toStdString(), screen.name().toStdString());
}

std::vector<ScreenInfo> current() {
  QScreen* primary = QGuiApplication::primaryScreen();
  // Without a primary screen there is no origin to measure from.
  if (!primary) return {};
  const QRect origin = primary->geometry();
  std::vector<ScreenInfo> screens;
  const auto add = [&](const QScreen& screen) {
    screens.push_back({id(screen), fromQt(screen.geometry(), origin),
                       fromQt(screen.availableGeometry(), origin)});
  };
  add(*primary);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) add(*screen);
  return screens;
}

QRect primaryGeometry() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? primary->geometry() : QRect();
}

}  // namespace Screens
