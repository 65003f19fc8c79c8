/*
 * Draws the jar as a fixed list of pieces, ordered back to front, and offers four tables that map
 * colours from that list to others.
 */
#include "Characters/BananaMilkArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> BananaMilkArt::pieces(bool, double) const {
  // Built on the first call and copied out each time; both parameters are ignored, so sleep and
  // time change nothing.
  static const std::vector<CharacterPiece> made = [] {
    // Drawn twice: a dark border first, the coloured straw on top.
    const QPainterPath straw = Shapes::svg("M78 40 L84 20 Q85 16 89 15 L99 13");
    // The 3.8 line over the 9.4 one leaves 2.8 of dark border on each side.
    return std::vector<CharacterPiece>{
        line(straw, 0x3D2B33, 9.4, false),
        line(straw, 0xFF8FAB, 3.8, true),
        inked(Shapes::svg("M50 112 Q28 108 25 86 Q23 64 50 58 Q56 56 56 50 L84 50 Q84 56 90 58 "
                          "Q117 64 115 86 Q112 108 90 112 Z"),
              0xFFEC98, true),
        inkLine(Shapes::svg("M52 59 Q70 63 88 59"), true),
        inked(rounded({50, 40, 40, 12}, 4), 0xFFFBF1, false),
        line(Shapes::svg("M33 80 Q34 70 41 65"), 0xFFF8D6, 4, true),
    };
  }();
  return made;
}

// Keys must equal colours written in pieces. Only the first table also recolours the straw,
// 0xFF8FAB.
std::span<const ColourSwaps> BananaMilkArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFEC98, 0xFFC8D8}, {0xFFF8D6, 0xFFE8EF}, {0xFF8FAB, 0x8FD3F0}},
      {{0xFFEC98, 0xC9ECAE}, {0xFFF8D6, 0xE6F7D9}},
      {{0xFFEC98, 0xE6C4A2}, {0xFFF8D6, 0xF4E1CC}},
      {{0xFFEC98, 0xD9CAF6}, {0xFFF8D6, 0xEFE8FC}},
  }};
  return tables;
}
