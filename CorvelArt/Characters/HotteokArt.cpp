/*
 * Draws the pancake from back to front: side band, top face, brown spots, seam, then two
 * highlights. The list and the four swap tables are static, built once and independent of sleep
 * and time.
 */
#include "Characters/HotteokArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> HotteokArt::pieces(bool, double) const {
  // The top face {13, 49, 114, 50} spans x 13 to 127 with its centre at y 74, just where the side
  // band's edges start, so the two outlines meet.
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M13 74 L13 86 Q15 112 70 112 Q125 112 127 86 L127 74 Z"), 0xBF7D3E, true),
      inked(ellipse({13, 49, 114, 50}), 0xE2A35E, true),
      flat(ellipses({{32, 67.8, 8, 4.4},
                     {100.4, 68, 7.2, 4},
                     {95, 85.3, 6, 3.4},
                     {97.6, 60.6, 4.8, 2.8}}),
           0xC98848, true),
      inked(Shapes::svg("M53 59 Q60 54 70 53 Q80 53 88 58 Q86 60 80 61 Q76 62 75 66 Q72 66 70 63 "
                        "Q60 64 53 59 Z"),
            0x8E4A22, true),
      line(Shapes::svg("M60 57 Q64 55 68 55.5"), 0xD88A52, 2.2, true),
      line(Shapes::svg("M24 78 Q26 64 42 56"), 0xF4C98E, 4, true),
  };
  return made;
}

// The first two tables leave the seam colours 0x8E4A22 and 0xD88A52 as drawn; the last two swap
// them as well.
std::span<const ColourSwaps> HotteokArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xE2A35E, 0xB5D184}, {0xBF7D3E, 0x86A85A}, {0xC98848, 0x9DBD6C}, {0xF4C98E, 0xDCEBC0}},
      {{0xE2A35E, 0xEEC37F}, {0xBF7D3E, 0xCF9A52}, {0xC98848, 0xFFF0CC}, {0xF4C98E, 0xFADCAA}},
      {{0xE2A35E, 0xB49AAC},
       {0xBF7D3E, 0x8D7088},
       {0xC98848, 0x9E8298},
       {0xF4C98E, 0xD6C4D0},
       {0x8E4A22, 0x5E3B52},
       {0xD88A52, 0xA37A96}},
      {{0xE2A35E, 0xFFE3A6},
       {0xBF7D3E, 0xE8B76A},
       {0xC98848, 0xF5CD80},
       {0xF4C98E, 0xFFF3D2},
       {0x8E4A22, 0xFFC43D},
       {0xD88A52, 0xFFF0B0}},
  }};
  return tables;
}
