/*
 * Draws the cupcake from a fixed list of pieces, built on the first call and ordered so that later
 * parts cover the edges of earlier ones.
 */
#include "Characters/CupcakeArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> CupcakeArt::pieces(bool, double) const {
  // The frosting's lower edge, at y 72 and below, hides the liner's straight top at 66. The
  // cherry, a circle of radius 7.5 round (70, 26), follows the stem to cover its foot at (72, 23).
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M27 66 L113 66 L104 108 Q103 112 99 112 L41 112 Q37 112 36 108 Z"),
            0xA9D8F5, true),
      line(Shapes::svg("M35 74 L40 106 M44 74 L46 82 M105 74 L100 106 M96 74 L94 82"), 0x7FBDE6,
           2.6, true),
      inked(Shapes::svg("M30 72 Q20 68 21 60 Q19 50 29 46 Q34 37 45 35 Q52 28 64 28 Q70 24 76 28 "
                        "Q88 28 95 35 Q106 37 111 46 Q121 50 119 60 Q120 68 110 72 "
                        "Q102 77 94 72 Q86 78 78 72 Q70 77 62 72 Q54 78 46 72 Q38 77 30 72 Z"),
            0xFFF4E4, true),
      line(Shapes::svg("M30 55 Q32 47 40 44"), 0xFFFFFF, 4, true),
      inkLine(Shapes::svg("M72 23 Q74 13 82 9"), true),
      inked(ellipse({62.5, 18.5, 15, 15}), 0xFF5F78, false),
      line(Shapes::svg("M66 24 Q67 21 70 20.5"), 0xFFC2CC, 2.4, false),
  };
  return made;
}

// Each table recolours the frosting, its white highlight, the liner and the liner's pleats; the
// cherry's two colours are in none.
std::span<const ColourSwaps> CupcakeArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFF4E4, 0xFFC4D8}, {0xFFFFFF, 0xFFE6EF}, {0xA9D8F5, 0xFFF0C8}, {0x7FBDE6, 0xECD08F}},
      {{0xFFF4E4, 0xB88470}, {0xFFFFFF, 0xD8AD9A}, {0xA9D8F5, 0xAEE6D2}, {0x7FBDE6, 0x7CCBB2}},
      {{0xFFF4E4, 0xCBE6A6}, {0xFFFFFF, 0xE8F5D6}, {0xA9D8F5, 0xFFCADB}, {0x7FBDE6, 0xF2A3BD}},
      {{0xFFF4E4, 0xCBC2FF}, {0xFFFFFF, 0xE6E1FF}, {0xA9D8F5, 0xFFEAA0}, {0x7FBDE6, 0xECCD66}},
  }};
  return tables;
}
