#pragma once

#include <initializer_list>

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// The map's basic outlines, each a path filled by the non-zero rule.
namespace MapShapes {

QPainterPath rect(const QRectF& rect);
// Several rectangles filled as one.
QPainterPath rects(std::initializer_list<QRectF> rects);
// With the art's continuous corners.
QPainterPath rounded(const QRectF& rect, double radius);
QPainterPath ellipse(const QRectF& box);
QPainterPath circle(QPointF centre, double radius);

// A path to gather many marks in, so that they are filled at once.
QPainterPath gathered();

}  // namespace MapShapes
