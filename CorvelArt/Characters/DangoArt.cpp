/*
 * Draws the skewer and its three dumplings from a list built once, back to front.
 */
#include "Characters/DangoArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> DangoArt::pieces(bool, double) const {
  // The skewer lies behind everything and reaches y 128, the value ground returns. The middle
  // dumpling comes last of the three: spanning y 41 to 85, it covers 6 of the top one's height and
  // 10 of the bottom one's.
  static const std::vector<CharacterPiece> made = {
      inked(rounded({66.5, 1, 7, 127}, 3.5), 0xE8C48A, false),
      inked(ellipse({41, 75, 58, 42}), 0x9FCF7E, true),
      inked(ellipse({44, 9, 52, 38}), 0xE3F3CF, true),
      inked(ellipse({37, 41, 66, 44}), 0xBFE29E, true),
      line(Shapes::svg("M52 23 Q55 16 62 14 M44 93 Q45 86 51 82"), 0xF2FAEA, 3.4, true),
      line(Shapes::svg("M43 57 Q46 49 54 46"), 0xF2FAEA, 4, true),
  };
  return made;
}

std::span<const ColourSwaps> DangoArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xE3F3CF, 0xFFC4D6}, {0xBFE29E, 0xFFFAF0}, {0x9FCF7E, 0xB7DD94}, {0xF2FAEA, 0xFFFFFF}},
      {{0xE3F3CF, 0xE6AA66}, {0xBFE29E, 0xDC9A55}, {0x9FCF7E, 0xD08C48}, {0xF2FAEA, 0xF6CF98}},
      {{0xE3F3CF, 0xFFE9A8}, {0xBFE29E, 0xFFD77E}, {0x9FCF7E, 0xF5C35E}, {0xF2FAEA, 0xFFF4D4}},
      {{0xE3F3CF, 0xCFC6CC}, {0xBFE29E, 0xB3A8B0}, {0x9FCF7E, 0x988C95}, {0xF2FAEA, 0xE6E0E4}},
  }};
  return tables;
}
