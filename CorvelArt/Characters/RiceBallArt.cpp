/*
 * Draws the rice ball, then sesame, seaweed and highlights over it, from a static list that
 * ignores sleep and time. The seeds are merged into one path, so they form a single piece with one
 * colour.
 */
#include "Characters/RiceBallArt.h"

#include <array>
#include <numbers>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

// Four sesame seeds: one small ellipse turned by d degrees and moved to (x, y).
QPainterPath specks() {
  static constexpr std::array<std::array<double, 3>, 4> placements = {
      {{64, 43, 30}, {75, 41, -35}, {70, 52, 70}, {84, 56, 10}}};
  // Centred on the origin (-2.1 + 4.2 / 2 = 0), so that x and y in the table are the seed's
  // centre.
  const QPainterPath seed = ellipse({-2.1, -1.1, 4.2, 2.2});
  QPainterPath all;
  // Keeps seeds solid if they are moved to overlap; the default odd-even rule would cut holes
  // there.
  all.setFillRule(Qt::WindingFill);
  for (const auto& [x, y, degrees] : placements)
    all.addPath(placed(seed, 1, degrees * std::numbers::pi / 180, {x, y}));
  return all;
}

}  // namespace

std::vector<CharacterPiece> RiceBallArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M70 26 Q80 26 89 39 L115 88 Q119 110 97 111 L43 111 Q21 110 25 88 "
                        "L51 39 Q60 26 70 26 Z"),
            0xFFFDF7, true),
      flat(specks(), 0x5A474F, true),
      inked(rounded({49, 92, 42, 19}, 2), 0x3F5C4E, false),
      line(Shapes::svg("M55 97 L55 105"), 0x5F8070, 2.6, false),
      line(Shapes::svg("M33 86 Q37 72 45 60"), 0xFFFFFF, 4, true),
  };
  return made;
}

// The seaweed colours 0x3F5C4E and 0x5F8070 are in no table, so the strip has no swap in any
// flavour.
std::span<const ColourSwaps> RiceBallArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFFDF7, 0xFFECE4}, {0x5A474F, 0xFF8A6E}, {0xFFFFFF, 0xFFF8F4}},
      {{0xFFFDF7, 0xFFF6D8}, {0x5A474F, 0x6FAE4F}, {0xFFFFFF, 0xFFFCEF}},
      {{0xFFFDF7, 0xEFDCBC}, {0x5A474F, 0xA0703F}, {0xFFFFFF, 0xFAF0DF}},
      {{0xFFFDF7, 0xFFC39C}, {0x5A474F, 0xE0503F}, {0xFFFFFF, 0xFFE2CF}},
  }};
  return tables;
}
