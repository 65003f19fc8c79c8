/*
 * Draws the carton from its right side to its front, then the strawberry and a highlight, as one
 * static list. The four swap tables recolour the carton and berry and share the list's colour
 * values.
 */
#include "Characters/StrawberryMilkArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

std::vector<CharacterPiece> StrawberryMilkArt::pieces(bool, double) const {
  // Panels share edges: side and front meet at x 92, roof and front at y 54, so moving one corner
  // means moving its twins. The berry spans y 33 to 50, within the roof panel's 30 to 54, which
  // leaves the front free for the face at (62, 80).
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M92 54 L108 46 L108 102 Q108 105 105 106.5 L92 112 Z"), 0xF4A2BD, true),
      inked(Shapes::svg("M92 54 L100 30 L108 46 Z"), 0xF4A2BD, true),
      inked(rounded({39, 22, 62, 8}, 2.5), 0xFFF7F9, true),
      inked(Shapes::svg("M32 54 L92 54 L100 30 L40 30 Z"), 0xFFF7F9, true),
      inked(Shapes::svg("M32 54 L92 54 L92 108 Q92 112 88 112 L36 112 Q32 112 32 108 Z"), 0xFFC4D6,
            true),
      inked(Shapes::svg("M58 38 Q58 33 67 33 Q76 33 76 38 Q76 45 67 50 Q58 45 58 38 Z"), 0xFF6F8A,
            true),
      flat(ellipses({{61.9, 38.4, 2.2, 2.2}, {69.9, 38.4, 2.2, 2.2}, {65.9, 42.9, 2.2, 2.2}}),
           0xFFE1C4, false),
      inked(Shapes::svg("M60 34.5 L62 30 L65 33 L67 28.5 L69 33 L72 30 L74 34.5 Q67 37 60 34.5 Z"),
            0x7CCF7A, false),
      line(Shapes::svg("M37 64 L37 80"), 0xFFE4EC, 4, true),
  };
  return made;
}

// The white roof, the seeds and the green leaves appear in no table and so have no swap.
std::span<const ColourSwaps> StrawberryMilkArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFC4D6, 0xFFD2B4}, {0xF4A2BD, 0xF8B68E}, {0xFF6F8A, 0xFF9A78}, {0xFFE4EC, 0xFFEADB}},
      {{0xFFC4D6, 0xC8ECB0}, {0xF4A2BD, 0x9FD88A}, {0xFF6F8A, 0x8CCF6A}, {0xFFE4EC, 0xE4F6D8}},
      {{0xFFC4D6, 0xC4D4FF}, {0xF4A2BD, 0x9DB4F4}, {0xFF6F8A, 0x7D8EE8}, {0xFFE4EC, 0xE2E9FF}},
      {{0xFFC4D6, 0xDCC4F6}, {0xF4A2BD, 0xC0A0EA}, {0xFF6F8A, 0xA070D6}, {0xFFE4EC, 0xEEE2FB}},
  }};
  return tables;
}
