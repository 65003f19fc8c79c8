/*
 * Draws the rice cake first, then the strawberry, its leaves and seeds, and last the flour specks,
 * from one static list that ignores sleep and time.
 */
#include "Characters/MochiArt.h"

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> MochiArt::pieces(bool, double) const {
  // The berry's lower edge dips to y 67, below the cake's top at y 60, so it must follow the cake
  // to look seated on it.
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M24 110 Q16 66 70 60 Q124 66 116 110 Q70 118 24 110 Z"), 0xFFFAF3, true),
      inked(Shapes::svg("M52 64 Q50 40 70 38 Q90 40 88 64 Q70 70 52 64 Z"), 0xFF6F8A, true),
      inked(Shapes::svg("M60 36 Q64 26 70 34 Q76 26 80 36 Q74 40 70 38 Q66 40 60 36 Z"), 0x7CCF7A,
            false),
      flat(ellipses({{60.6, 48.6, 2.8, 2.8},
                     {74.6, 45.6, 2.8, 2.8},
                     {68.6, 54.6, 2.8, 2.8},
                     {79.6, 54.6, 2.8, 2.8}}),
           0xFFD1A8, false),
      flat(ellipses(
               {{34.5, 94.5, 3, 3}, {102.5, 92.5, 3, 3}, {96.5, 102.5, 3, 3}, {42.5, 78.5, 3, 3}}),
           0xE9DCCF, true),
  };
  return made;
}
