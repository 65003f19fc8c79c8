#pragma once

#include <vector>

#include <QRect>
#include <QRectF>

#include "Strip/ScreenInfo.h"

// The one way from Qt's screens (y down, origin at the primary's top-left) to ScreenInfo.
namespace Screens {

// `rect` flipped about the primary screen's geometry.
Rect fromQt(const QRect& rect, const QRect& primary);
QRectF toQt(const Rect& rect, const QRect& primary);

// Every screen, the primary first.
std::vector<ScreenInfo> current();

}  // namespace Screens
