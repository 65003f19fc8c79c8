/*
 * Stacks the pancakes from the bottom up, then lays syrup, butter and highlights over them. The
 * order of the static list makes the overlaps work, and each swap table refers to the colours in
 * that list. Sleep and time change nothing here.
 */
#include "Characters/PancakeArt.h"

#include <array>

#include <QTransform>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

// A pat of butter, its centre on (66, 43), tilted a little against the clock.
QPainterPath pat() {
  // QTransform applies the last call first: the 24 by 13 pat is centred on the origin, turned,
  // then moved. Its middle (12, 6.5) goes to (0, 0), stays there in the turn and ends at (66, 43).
  return QTransform().translate(66, 43).rotateRadians(-0.12).translate(-12, -6.5).map(
      rounded({0, 0, 24, 13}, 3));
}

}  // namespace

std::vector<CharacterPiece> PancakeArt::pieces(bool, double) const {
  // Neighbours overlap so that no gap shows: the lowest starts at y 98 while the middle one
  // reaches 99. The top face's centre line, y 52, matches the upper corners of the side below it.
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M22 98 L118 98 Q126 98 126 105 Q126 112 116 112 L24 112 Q14 112 14 105 "
                        "Q14 98 22 98 Z"),
            0xFFE6BF, true),
      inked(Shapes::svg("M25 85 L117 85 Q125 85 125 92 Q125 99 115 99 L27 99 Q17 99 17 92 "
                        "Q17 85 25 85 Z"),
            0xFFE6BF, true),
      line(Shapes::svg("M24 86.5 L116 86.5 M27 100 L113 100"), 0xE9A95E, 3, true),
      inked(Shapes::svg("M19 52 Q15 72 22 84 Q26 88 34 88 L106 88 Q114 88 118 84 Q125 72 121 52 Z"),
            0xFFF0D4, true),
      inked(ellipse({19, 43, 102, 18}), 0xE9A95E, true),
      inked(Shapes::svg("M34 50 Q48 45 66 45 Q90 45 106 49 Q111 52 110 59 Q110 68 109 76 "
                        "Q109 84 104 84 Q100 84 100 76 Q100 64 94 61 Q70 63 46 61 Q41 61 39 66 "
                        "Q38 70 35 70 Q31 70 31 64 Q31 55 34 50 Z"),
            0xC0612A, true),
      line(Shapes::svg("M104 66 L104 76"), 0xEAA070, 2.4, true),
      inked(pat(), 0xFFE45A, true),
      line(Shapes::svg("M58 42 L68 40.8"), 0xFFFBE0, 2.4, false),
      line(Shapes::svg("M25 60 Q23 70 27 80"), 0xFFFAF0, 4, true),
  };
  return made;
}

// The third table swaps the butter 0xFFE45A and keeps the highlight 0xFFFAF0; the other three do
// the reverse. The butter's own highlight, 0xFFFBE0, is in none of them.
std::span<const ColourSwaps> PancakeArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFF0D4, 0xD9A582},
       {0xFFE6BF, 0xCF9874},
       {0xE9A95E, 0x9A6040},
       {0xC0612A, 0x5A3020},
       {0xEAA070, 0x9A6A50},
       {0xFFFAF0, 0xF0CFB8}},
      {{0xFFF0D4, 0xE2EFC0},
       {0xFFE6BF, 0xD4E6A8},
       {0xE9A95E, 0x9CBF6A},
       {0xC0612A, 0xD9A03A},
       {0xEAA070, 0xF4D08A},
       {0xFFFAF0, 0xF4F9E6}},
      {{0xFFF0D4, 0xFFF4E6},
       {0xFFE6BF, 0xFDE9D4},
       {0xE9A95E, 0xE2B07A},
       {0xC0612A, 0x6A5CC8},
       {0xEAA070, 0xA79CEC},
       {0xFFE45A, 0xFFFFFF}},
      {{0xFFF0D4, 0xE8D4F2},
       {0xFFE6BF, 0xDCC2EC},
       {0xE9A95E, 0xB08AC8},
       {0xC0612A, 0xE8A640},
       {0xEAA070, 0xF8D490},
       {0xFFFAF0, 0xF6EEFB}},
  }};
  return tables;
}
