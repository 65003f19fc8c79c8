/*
 * Draws the fish pastry from a list built once and copied out at each call, whatever the sleep
 * flag and time.
 */
#include "Characters/BungeoppangArt.h"

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> BungeoppangArt::pieces(bool, double) const {
  // Later pieces lie over earlier ones, so the body comes first. Strokes that share a colour and
  // width can share one path.
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M22 82 Q30 50 62 50 Q90 50 104 70 L122 56 Q126 80 122 104 L104 92 "
                        "Q90 112 62 112 Q30 112 22 82 Z"),
            0xF3BD68, true),
      line(Shapes::svg("M86 62 Q90 72 86 82 M94 68 Q97 76 94 86"), 0xC9873A, 2.6, true),
      line(Shapes::svg("M110 70 L116 66 M110 80 L118 80 M110 90 L116 94"), 0xC9873A, 2.6, true),
      line(Shapes::svg("M30 70 Q36 58 48 56"), 0xFFE0A6, 4, true),
      line(Shapes::svg("M58 52 Q64 46 72 52 Q78 46 84 54"), 0xC9873A, 2.6, true),
  };
  return made;
}
