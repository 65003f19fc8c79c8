/*
 * Draws the candy as two lobed clouds in front of a stick. One function makes both cloud outlines,
 * and pieces lists the stick first, then the small tuft, then the big cloud, which hides the
 * stick's top. The flavours recolour the clouds and leave the stick alone.
 */
#include "Characters/CottonCandyArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

// `lobes` bulges between neighbouring points of an ellipse, each with its control point on the
// ellipse 1.22 times larger, halfway between them.
QPainterPath cloud(int lobes, QPointF centre, double rx, double ry, double phase) {
  const auto at = [&](double angle, double reach) {
    return centre + QPointF(reach * rx * std::cos(angle), reach * ry * std::sin(angle));
  };
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.moveTo(at(phase, 1));
  for (int i = 1; i <= lobes; ++i) {
    const double b = 2 * std::numbers::pi * i / lobes + phase;
    // With 6 lobes the points are 60° apart and the control sits 30° before the new one. The
    // curve's middle then lies at 0.61 + 0.5 × cos 30° ≈ 1.04 of the ellipse.
    path.quadTo(at(b - std::numbers::pi / lobes, 1.22), at(b, 1));
  }
  path.closeSubpath();
  return path;
}

}  // namespace

std::vector<CharacterPiece> CottonCandyArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(rounded({66.5, 84, 7, 40}, 3.5), 0xFFF6EA, false),
      inked(cloud(6, {42, 34}, 19, 16, 0.3), 0xFFC0D8, true),
      inked(cloud(11, {70, 60}, 42, 34, -0.2), 0xAED6FB, true),
      line(Shapes::svg("M92 38 Q100 40 101 48 M44 82 Q40 78 41 73"), 0xD8ECFF, 3, true),
      line(Shapes::svg("M38 58 Q39 46 49 40"), 0xFFFFFF, 4, false),
  };
  return made;
}

// The second table maps the tuft to 0xAED6FB, itself a key there: put through the table twice, the
// tuft would come out as 0xC4ECB0.
std::span<const ColourSwaps> CottonCandyArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xAED6FB, 0xFFC4DA}, {0xD8ECFF, 0xFFE4EE}, {0xFFC0D8, 0xFFF0A6}},
      {{0xAED6FB, 0xC4ECB0}, {0xD8ECFF, 0xE4F7DA}, {0xFFC0D8, 0xAED6FB}},
      {{0xAED6FB, 0xD6C4FB}, {0xD8ECFF, 0xECE4FF}, {0xFFC0D8, 0xFFCDB8}},
      {{0xAED6FB, 0xFFF0A6}, {0xD8ECFF, 0xFFF9D8}, {0xFFC0D8, 0xD6C4FB}},
  }};
  return tables;
}
