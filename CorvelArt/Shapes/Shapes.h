#pragma once

#include <string>
#include <string_view>

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// The outlines the art shares: the path language of its built-in texts, the teardrop and the
// spark. Every path is filled by the non-zero rule and lies in its caller's coordinates.
namespace Shapes {

// Absolute M, L, Q, C and Z commands; a text may start without M and repeat a command without its
// letter. Unknown letters skip the token after them and every number up to the next letter.
QPainterPath svg(std::string_view text);

// A drop hanging from a tip `tip` radii straight above the centre of its round part; `tip` is
// above 1.
QPainterPath teardrop(QPointF center, double radius, double tip);

// A four-pointed star with its long points up, right, down and left.
QPainterPath spark(QPointF center, double radius);

// The done burst's sparkle: a four-pointed star with concave sides that fills its rectangle.
QPainterPath twinkle(const QRectF& rect);

// A number as path texts hold it: plain decimals with a fractional part ("99.0", "0.00001"),
// never an exponent, whose letter would split the number.
std::string number(double value);

}  // namespace Shapes
