/*
 * Builds the pleated crest along a parabola and lists it in front of the body, with folds and a
 * highlight on top. The crest's points are all offsets from that parabola. Body and crest share
 * one fill, so a single entry in each flavour table recolours both.
 */
#include "Characters/DumplingArt.h"

#include <array>
#include <cmath>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

// A point `d` off the ridge R(s) = (70 + 50s, 46 + 32s²), along its normal pointing up and away
// from the body.
QPointF offRidge(double s, double d) {
  // The ridge runs along (50, 64s), and (64s, -50) is at right angles to it. The length is at
  // least 50, so the division is defined. At s = 0, d = 12 gives (70, 34).
  const double length = std::hypot(64 * s, 50.0);
  return QPointF(70 + 50 * s, 46 + 32 * s * s) + d * QPointF(64 * s, -50) / length;
}

// Eight scallops along the ridge, their controls 12 above it, closed 5 below it.
QPainterPath crest() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.moveTo(offRidge(-0.8, -5));
  for (int k = 1; k <= 8; ++k) {
    const double s = -0.8 + 0.2 * k;
    // Scallops meet 1 above the ridge, but the last drops to -5, the depth at which the next loop
    // runs back to the start.
    path.quadTo(offRidge(s - 0.1, 12), offRidge(s, k == 8 ? -5 : 1));
  }
  for (int i = 1; i <= 24; ++i) path.lineTo(offRidge(0.8 - 1.6 * i / 24, -5));
  path.closeSubpath();
  return path;
}

// The ends equal offRidge(s, -8) and offRidge(s, -14) for s = -0.4, 0 and 0.4, rounded, so a
// change to the ridge means working them out again.
QPainterPath folds() {
  static constexpr std::array<std::array<double, 4>, 3> strokes = {{
      {53.65, 58.24, 56.38, 63.58},
      {70, 54, 70, 60},
      {86.35, 58.24, 83.62, 63.58},
  }};
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const auto& [x0, y0, x1, y1] : strokes) {
    path.moveTo(x0, y0);
    path.lineTo(x1, y1);
  }
  return path;
}

}  // namespace

std::vector<CharacterPiece> DumplingArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M12 94 Q14 82 22 76 Q44 46 70 46 Q96 46 118 76 Q126 82 128 94 "
                        "Q124 112 70 112 Q16 112 12 94 Z"),
            0xFFF1D9, true),
      inked(crest(), 0xFFF1D9, true),
      line(folds(), 0xE3C79C, 2.6, true),
      line(Shapes::svg("M24 92 Q24 80 32 72"), 0xFFFAF0, 4, true),
  };
  return made;
}

std::span<const ColourSwaps> DumplingArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFF1D9, 0xFFCDB0}, {0xE3C79C, 0xF09A78}, {0xFFFAF0, 0xFFE8DA}},
      {{0xFFF1D9, 0xCFE8B4}, {0xE3C79C, 0x9CC67E}, {0xFFFAF0, 0xE9F6DC}},
      {{0xFFF1D9, 0xFFDE94}, {0xE3C79C, 0xE8B452}, {0xFFFAF0, 0xFFF0C8}},
      {{0xFFF1D9, 0xDCCAF2}, {0xE3C79C, 0xB39ADE}, {0xFFFAF0, 0xEFE6FB}},
  }};
  return tables;
}
