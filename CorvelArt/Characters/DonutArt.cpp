/*
 * Computes the dough and the glaze as discs with holes and lists them under sprinkles and a
 * highlight. Both discs keep their hole open by running its outline against the outer one. The
 * list is built on the first call, and the flavours recolour what lies on the dough but not the
 * dough itself.
 */
#include "Characters/DonutArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

constexpr double pi = std::numbers::pi;

// A disc round (70, 68) with a hole round (70, 52); the hole runs the other way round, so that
// it stays empty under the non-zero rule.
QPainterPath ring() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  // Both moveTo points are where their arc begins, at angle 0, so arcTo adds no joining line.
  path.moveTo(114, 68);
  path.arcTo(QRectF(26, 24, 88, 88), 0, 360);
  path.closeSubpath();
  path.moveTo(81, 52);
  path.arcTo(QRectF(59, 41, 22, 22), 0, -360);
  path.closeSubpath();
  return path;
}

// Closed outline of 241 points round `centre`, at angles a(i) and radii r(a).
template <typename Angle, typename Radius>
void addOutline(QPainterPath& path, QPointF centre, Angle angle, Radius radius) {
  // Point 240 falls on point 0 after a full turn, so the radius has to repeat every 2π or the
  // outline would show a step.
  for (int i = 0; i <= 240; ++i) {
    const double a = angle(i);
    const double r = radius(a);
    const QPointF p = centre + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
}

// A wavy ring that drips on its lower half, round a wavy hole running the other way.
QPainterPath glaze() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  addOutline(
      path, {70, 68}, [](int i) { return 2 * pi * i / 240; },
      [](double a) {
        // The radius stays between 34.9 and 41.1, inside the dough's 44. Both factors of the drip
        // are clamped at zero: unclamped, two negative ones would multiply to a drip on the upper
        // half, where sin a is negative because y grows downwards.
        return 36.5 + 1.6 * std::cos(10 * a + 0.4) +
               3 * std::max(std::cos(5 * a - 0.3), 0.0) * std::max(std::sin(a), 0.0);
      });
  addOutline(
      path, {70, 52}, [](int j) { return -2 * pi * j / 240; },
      [](double h) { return 15.5 + 0.9 * std::cos(8 * h); });
  return path;
}

constexpr std::array<std::array<double, 3>, 4> sprinklesA = {
    {{86, 35, -25}, {96, 46, -40}, {101, 76, 80}, {44, 66, 60}}};
constexpr std::array<std::array<double, 3>, 4> sprinklesB = {
    {{56, 34, 20}, {104, 60, 20}, {90, 66, -60}, {46, 49, -30}}};

}  // namespace

QPainterPath DonutArt::sprinkles(std::span<const std::array<double, 3>> strokes) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const auto& [x, y, degrees] : strokes) {
    const double a = degrees * pi / 180;
    // For {101, 76, 80} this is about (0.56, 3.15), giving a stroke from (100.44, 72.85) to
    // (101.56, 79.15).
    const QPointF half(3.2 * std::cos(a), 3.2 * std::sin(a));
    path.moveTo(QPointF(x, y) - half);
    path.lineTo(QPointF(x, y) + half);
  }
  return path;
}

std::vector<CharacterPiece> DonutArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(ring(), 0xF2C27C, true),
      inked(glaze(), 0xFFA9C8, true),
      line(sprinkles(sprinklesA), 0xFFFFFF, 3, true),
      line(sprinkles(sprinklesB), 0xFFF0A0, 3, true),
      line(Shapes::svg("M37 70 Q35 58 41 48"), 0xFFDBE8, 4, true),
  };
  return made;
}

std::span<const ColourSwaps> DonutArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFA9C8, 0xC0876C}, {0xFFDBE8, 0xDCAE96}, {0xFFF0A0, 0xFFB3CF}},
      {{0xFFA9C8, 0xFFF3DC}, {0xFFDBE8, 0xFFFFFF}, {0xFFF0A0, 0x9FD8F5}, {0xFFFFFF, 0xFF9FC2}},
      {{0xFFA9C8, 0xBFE09A}, {0xFFDBE8, 0xE3F3CF}},
      {{0xFFA9C8, 0xC3B8FF}, {0xFFDBE8, 0xE2DCFF}},
  }};
  return tables;
}
