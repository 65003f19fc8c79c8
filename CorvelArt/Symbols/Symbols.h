#pragma once

#include <optional>
#include <string_view>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The symbols the windows name ("questionmark.circle", …), drawn by the project itself so that
// they look the same on every desktop and never come from its icon theme. Each drawing is one
// filled outline in a square of `Symbols::designSize` units.
namespace Symbols {

inline constexpr double designSize = 20;

bool has(std::string_view name);

// The drawing in its design square; nothing for a name the table lacks.
std::optional<QPainterPath> outline(std::string_view name);

// Fills the symbol into the largest square centred in `rect`; false, drawing nothing, for a name
// the table lacks.
bool paint(QPainter& painter, std::string_view name, const QRectF& rect, const QColor& colour);

// The symbol alone on a transparent square of `size` points at the device pixel ratio; a null
// image for a name the table lacks.
QImage image(std::string_view name, double size, const QColor& colour, double ratio = 1);

}  // namespace Symbols
