/*
 * Draws the bear as a fixed, ordered list of shapes and offers four tables of colour swaps for it.
 * Both methods ignore the object's state, so each answers from static data built on its first
 * call.
 */
#include "Characters/GummyBearArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> GummyBearArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(ellipses({{34.5, 21.5, 21, 21}, {84.5, 21.5, 21, 21}}), 0xFF8F96, true),
      flat(ellipses({{40, 27, 10, 10}, {90, 27, 10, 10}}), 0xFFC4C4, true),
      inked(ellipses({{35, 81, 14, 18}, {91, 81, 14, 18}}), 0xFF8F96, true),
      inked(Shapes::svg("M44 104 Q38 82 56 76 L84 76 Q102 82 96 104 Q70 112 44 104 Z"), 0xFF8F96,
            true),
      flat(ellipse({58, 86, 24, 16}), 0xFFC4C4, true),
      inked(ellipses({{44, 98, 22, 14}, {74, 98, 22, 14}}), 0xFF8F96, true),
      // After the body, so that it covers the body's top.
      inked(ellipse({39, 27, 62, 58}), 0xFF8F96, true),
      line(Shapes::svg("M46 46 Q50 36 60 32"), 0xFFD9DC, 4, true),
  };
  // Returns a copy, so a caller may change its list without touching the shared one.
  return made;
}

// The first colour of each pair repeats one used in pieces(), so a colour changed there has to be
// changed in all four tables too.
std::span<const ColourSwaps> GummyBearArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFF8F96, 0xFFB06E}, {0xFFC4C4, 0xFFD5AD}, {0xFFD9DC, 0xFFE3C8}},
      {{0xFF8F96, 0xFFDE6A}, {0xFFC4C4, 0xFFF0B0}, {0xFFD9DC, 0xFFF6CF}},
      {{0xFF8F96, 0x9FDC84}, {0xFFC4C4, 0xCFF0BD}, {0xFFD9DC, 0xE0F6D4}},
      {{0xFF8F96, 0xBFA0FF}, {0xFFC4C4, 0xDCCBFF}, {0xFFD9DC, 0xE8DDFF}},
  }};
  return tables;
}
