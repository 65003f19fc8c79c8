/*
 * Turns canvas fractions and unit multiples into the shapes and strokes that the scenes share.
 * Clouds and flowers are worked out first as plain circles, then turned into paths and painted in
 * passes, outlines before fills. The methods keep no state between calls, and drawing assumes that
 * the painter's origin is the canvas's top left corner.
 */
#include "Scenes/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/RoundPen.h"
#include "Palette/Colour.h"

QPainterPath ScenePainter::Circle::path() const {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addEllipse(center, radius, radius);
  return path;
}

std::vector<QPainterPath> ScenePainter::Cloud::paths() const {
  std::vector<QPainterPath> made;
  made.reserve(puffs.size() + 1);
  for (const Circle& puff : puffs) made.push_back(puff.path());
  made.push_back(continuousRoundedRect(base, baseRadius));
  return made;
}

// The tighter side decides, so a canvas stretched one way does not enlarge the shapes: 1200 by 360
// gives min(2, 1) = 1.
double ScenePainter::unit() const { return std::min(width / designWidth, height / designHeight); }

QPen ScenePainter::inkPen(double lineWidth) const { return roundPen(ink, lineWidth); }

QPen ScenePainter::plainPen(const QColor& colour, double lineWidth) {
  QPen pen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  return pen;
}

void ScenePainter::fillAll(QPainter& painter, std::uint32_t hex) const {
  painter.fillRect(QRectF(0, 0, width, height), Colour::srgb(hex));
}

void ScenePainter::fillAndOutline(QPainter& painter, const QPainterPath& path,
                                  std::uint32_t hex) const {
  painter.fillPath(path, Colour::srgb(hex));
  painter.strokePath(path, inkPen(outlineWidth * unit()));
}

// The given points act as control points: each curve ends halfway to the next point, where the
// following curve takes over in the same direction, so the ridge stays smooth. It passes through
// those midpoints and only near the points themselves.
QPainterPath ScenePainter::hill(std::span<const QPointF> fractions) const {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  if (fractions.empty()) return path;
  path.moveTo(-10, height + 10);
  QPointF previous(-10, fractions.front().y() * height);
  path.lineTo(previous);
  for (const QPointF& fraction : fractions) {
    const QPointF point = at(fraction.x(), fraction.y());
    path.quadTo(previous, (previous + point) / 2);
    previous = point;
  }
  // The last point is the final control, level with the end, so the ridge runs out horizontally.
  path.quadTo(previous, QPointF(width + 10, previous.y()));
  path.lineTo(width + 10, height + 10);
  path.closeSubpath();
  return path;
}

void ScenePainter::stickerBorder(QPainter& painter, std::span<const QPainterPath> paths,
                                 double border) const {
  // Only opaque white goes into the margin, so painting it straight on is the same as
  // composing it apart first.
  const QColor white(Qt::white);
  for (const QPainterPath& path : paths) {
    painter.fillPath(path, white);
    painter.strokePath(path, roundPen(white, border));
  }
}

std::optional<ScenePainter::Cloud> ScenePainter::cloudShape(QPointF reference, double scale,
                                                            std::span<const Puff> puffs) const {
  if (puffs.empty()) return std::nullopt;
  const double k = scale * unit();
  Cloud cloud;
  // The extent is kept in cloud units and starts from the first puff, which is why an empty list
  // has to return earlier.
  double left = puffs.front().dx - puffs.front().r;
  double right = puffs.front().dx + puffs.front().r;
  for (const Puff& puff : puffs) {
    cloud.puffs.push_back({reference + QPointF(puff.dx, puff.dy) * k, puff.r * k});
    left = std::min(left, puff.dx - puff.r);
    right = std::max(right, puff.dx + puff.r);
  }
  // The standard puffs span -44 to 44, so the base runs from -36 to 36, and from 2 above the
  // reference point to 12 below it. Its radius of 7 is half its height, which gives round ends.
  cloud.base = QRectF(reference.x() + (left + 8) * k, reference.y() - 2 * k,
                      (right - left - 16) * k, 14 * k);
  cloud.baseRadius = 7 * k;
  return cloud;
}

void ScenePainter::cloud(QPainter& painter, QPointF reference, double scale, std::uint32_t fill,
                         std::span<const Puff> puffs) const {
  const std::optional<Cloud> shape = cloudShape(reference, scale, puffs);
  if (!shape) return;
  const std::vector<QPainterPath> paths = shape->paths();
  const QPen outline = inkPen(outlineWidth * unit());
  // The fills then cover the inner half of these strokes, so only about half the pen's width stays
  // visible, unlike in fillAndOutline.
  for (const QPainterPath& path : paths) painter.strokePath(path, outline);
  const QColor colour = Colour::srgb(fill);
  for (const QPainterPath& path : paths) painter.fillPath(path, colour);
}

std::array<ScenePainter::Circle, 5> ScenePainter::petals(QPointF center, double radius) {
  std::array<Circle, 5> made;
  for (std::size_t i = 0; i < made.size(); ++i) {
    // Steps of 72 degrees; y grows downwards, so the quarter turn back puts the first petal on
    // top. For a radius of 10 the centres lie 6.2 out with radius 4.8, so neighbours overlap and
    // the petals reach 11.
    const double angle = static_cast<double>(i) * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
    made[i] = {center + 0.62 * radius * QPointF(std::cos(angle), std::sin(angle)), 0.48 * radius};
  }
  return made;
}

void ScenePainter::flower(QPainter& painter, QPointF center, double radius, std::uint32_t petalHex,
                          std::uint32_t centerHex) const {
  const double u = unit();
  const QColor petalColour = Colour::srgb(petalHex);
  // Every outline before every fill, as with the clouds: the petals overlap, and only the
  // outline of their union shows.
  std::vector<QPainterPath> paths;
  for (const Circle& petal : petals(center, radius)) paths.push_back(petal.path());
  for (const QPainterPath& path : paths) painter.strokePath(path, inkPen(1.6 * u));
  for (const QPainterPath& path : paths) painter.fillPath(path, petalColour);
  const QPainterPath middle = Circle{center, 0.34 * radius}.path();
  painter.fillPath(middle, Colour::srgb(centerHex));
  painter.strokePath(middle, inkPen(1.4 * u));
}
