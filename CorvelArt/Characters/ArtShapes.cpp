/*
 * Builds the dessert art's outlines as new paths and wraps finished paths into CharacterPiece
 * values, each wrapper fixing the fill, ink flag, line colour and width for one style of painting.
 */
#include "Characters/ArtShapes.h"

#include <QTransform>

#include "Paint/ContinuousRoundedRect.h"
#include "Palette/Palette.h"

namespace ArtShapes {

QPainterPath ellipse(const QRectF& rect) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addEllipse(rect);
  return path;
}

QPainterPath ellipses(std::initializer_list<QRectF> rects) {
  QPainterPath path;
  // Winding fill makes overlapping ellipses one solid area; the default odd-even rule would leave
  // holes where two overlap.
  path.setFillRule(Qt::WindingFill);
  for (const QRectF& rect : rects) path.addEllipse(rect);
  return path;
}

QPainterPath rounded(const QRectF& rect, double radius) {
  return continuousRoundedRect(rect, radius);
}

QPainterPath placed(const QPainterPath& path, double scale, double radians, QPointF to) {
  // Each QTransform call goes in front of the earlier ones, so they take effect from scale back to
  // translate, and the offset `to` is neither turned nor scaled.
  return QTransform()
      .translate(to.x(), to.y())
      .rotateRadians(radians)
      .scale(scale, scale)
      .map(path);
}

CharacterPiece inked(const QPainterPath& path, std::uint32_t fill, bool rotates) {
  return {path, fill, true, std::nullopt, Palette::inkLineWidth, rotates};
}

CharacterPiece flat(const QPainterPath& path, std::uint32_t fill, bool rotates) {
  return {path, fill, false, std::nullopt, Palette::inkLineWidth, rotates};
}

CharacterPiece line(const QPainterPath& path, std::uint32_t colour, double width, bool rotates) {
  return {path, std::nullopt, false, colour, width, rotates};
}

CharacterPiece inkLine(const QPainterPath& path, bool rotates) {
  return {path, std::nullopt, true, std::nullopt, Palette::inkLineWidth, rotates};
}

}  // namespace ArtShapes
