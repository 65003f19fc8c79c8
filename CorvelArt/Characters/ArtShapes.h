#pragma once

#include <cstdint>
#include <initializer_list>

#include <QPainterPath>
#include <QRectF>

#include "Drawing/CharacterPiece.h"

// The building blocks the desserts' art is written in: the shape kinds besides path texts, and
// the three ways a piece is painted.
namespace ArtShapes {

QPainterPath ellipse(const QRectF& rect);
// Several closed ellipses in one path.
QPainterPath ellipses(std::initializer_list<QRectF> rects);
// Continuous corners, as every rounded rectangle of the characters has.
QPainterPath rounded(const QRectF& rect, double radius);
// Scaled by `scale` about the origin, then turned by `radians`, then moved to `to`.
QPainterPath placed(const QPainterPath& path, double scale, double radians, QPointF to);

// Filled and outlined in ink.
CharacterPiece inked(const QPainterPath& path, std::uint32_t fill, bool rotates);
// Filled, with no outline.
CharacterPiece flat(const QPainterPath& path, std::uint32_t fill, bool rotates);
// A line of its own colour and width, unfilled.
CharacterPiece line(const QPainterPath& path, std::uint32_t colour, double width, bool rotates);
// An unfilled ink line.
CharacterPiece inkLine(const QPainterPath& path, bool rotates);

}  // namespace ArtShapes
