/*
 * Draws the plate, the custard, the caramel and two highlights in that order from one static list,
 * whatever the sleep state or time.
 */
#include "Characters/PuddingArt.h"

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> PuddingArt::pieces(bool, double) const {
  // The caramel reuses the custard's top curve, from (43, 56) to (97, 56), so both must change
  // together.
  static const std::vector<CharacterPiece> made = {
      // Reaches 6 below the ground line.
      inked(ellipse({24, 104, 92, 14}), 0xE8F1FF, false),
      inked(Shapes::svg("M34 108 L43 56 Q70 47 97 56 L106 108 Q70 116 34 108 Z"), 0xFFE08A, true),
      inked(Shapes::svg("M43 56 Q70 47 97 56 L95 66 Q90 70 83 69 Q78 68 72 67 Q66 72 59 69 "
                        "Q54 70 50 66 Q47 66 44 66 Z"),
            0xB8642E, false),
      line(Shapes::svg("M50 54 Q56 51 63 51"), 0xE7A874, 3, false),
      line(Shapes::svg("M41 80 L39 96"), 0xFFF6CF, 4, true),
  };
  return made;
}
