#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QPointF>
#include <QRect>
#include <QRectF>

#include "Geometry/Point.h"
#include "Strip/ScreenInfo.h"

class QScreen;

// The one way between Qt's screens (y down, origin at the primary's top-left) and the strip's
// coordinates. `primary` is always the primary screen's geometry.
namespace Screens {

Rect fromQt(const QRect& rect, const QRect& primary);
Point fromQt(const QPointF& point, const QRect& primary);
QRectF toQt(const Rect& rect, const QRect& primary);
QPointF toQt(Point point, const QRect& primary);

// What the settings remember a screen by: its maker, model and serial number joined by "|"
// when any is known, else its connector's name, else none. Two identical monitors without
// serials share one id.
std::optional<std::string> id(const std::string& manufacturer, const std::string& model,
                              const std::string& serialNumber, const std::string& name);
std::optional<std::string> id(const QScreen& screen);

// Every screen, the primary first.
std::vector<ScreenInfo> current();
// The primary screen's Qt geometry, which the strip's coordinates start from; empty without
// screens.
QRect primaryGeometry();

}  // namespace Screens
