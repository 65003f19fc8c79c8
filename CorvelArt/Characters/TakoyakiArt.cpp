/*
 * Layers the toothpick, ball, sauce, mayonnaise, laver, bonito and a highlight in a static list.
 * The ball's outline serves twice, as a piece of its own and as the mask that trims the sauce, so
 * a change to it reshapes both.
 */
#include "Characters/TakoyakiArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

const QPainterPath& ball() {
  static const QPainterPath made = ellipse({26, 32, 88, 80});
  return made;
}

// The ball above a wavy line near y 60 to 66, with two drips.
QPainterPath sauce() {
  // The sauce shape overshoots the ball, which spans x 26 to 114 and y 32 to 112. Intersecting
  // leaves the ball's own curve on top and the wavy line with its drips below, so sauce never
  // spills past the edge.
  return ball().intersected(
      Shapes::svg("M0 0 L140 0 L140 62 Q122 60 116 66 Q113 76 108 76 Q103 76 102 68 Q96 62 84 66 "
                  "Q72 70 60 64 Q50 60 44 64 Q40 70 35 70 Q31 70 30 64 Q22 58 0 62 Z"));
}

}  // namespace

std::vector<CharacterPiece> TakoyakiArt::pieces(bool, double) const {
  // The toothpick comes first so that the ball hides the part running into it.
  static const std::vector<CharacterPiece> made = {
      inked(placed(rounded({-3, -24, 6, 48}, 3), 1, -0.6, {34, 36}), 0xE8C48A, false),
      inked(ball(), 0xF3C47E, true),
      inked(sauce(), 0x5E2F22, true),
      line(Shapes::svg("M40 54 L48 44 L56 56 L65 42 L74 56 L83 41 L92 55 L100 46"), 0xFFFDF4, 3.6,
           true),
      flat(ellipses({{44.2, 38.2, 3.6, 3.6},
                     {58.2, 48.2, 3.6, 3.6},
                     {68.2, 58.2, 3.6, 3.6},
                     {77.2, 48.2, 3.6, 3.6},
                     {94.2, 38.2, 3.6, 3.6},
                     {86.2, 59.2, 3.6, 3.6},
                     {50.2, 59.2, 3.6, 3.6},
                     {102.2, 56.2, 3.6, 3.6},
                     {36.2, 56.2, 3.6, 3.6}}),
           0x7CC25A, true),
      inked(
          Shapes::svg("M46 38 Q50 33 57 33 Q62 30 69 31 Q68 35 66 37 Q60 39 55 38 Q50 40 46 38 Z "
                      "M76 33 Q82 29 88 30 Q94 29 98 33 Q95 36 90 37 Q85 38 80 37 Q76 36 76 33 Z"),
          0xF6D2BC, false),
      line(Shapes::svg("M34 88 Q36 98 44 104"), 0xFFE2B4, 4, true),
  };
  return made;
}

// Only the second table swaps the mayonnaise, 0xFFFDF4. Laver, bonito and toothpick colours are in
// none.
std::span<const ColourSwaps> TakoyakiArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xF3C47E, 0xF8D898}, {0x5E2F22, 0xF2B630}, {0xFFE2B4, 0xFFF0CC}},
      {{0xF3C47E, 0xF6CC98}, {0x5E2F22, 0xEE8A80}, {0xFFE2B4, 0xFFE6CC}, {0xFFFDF4, 0xFFF4F0}},
      {{0xF3C47E, 0xEEB070}, {0x5E2F22, 0xB8302A}, {0xFFE2B4, 0xFAD7A8}},
      {{0xF3C47E, 0xD6DC8E}, {0x5E2F22, 0x4E3428}, {0xFFE2B4, 0xEEF0C4}},
  }};
  return tables;
}
