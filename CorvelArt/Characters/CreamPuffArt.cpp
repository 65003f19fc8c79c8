/*
 * Draws the puff as cream, then a shell in front of it, then sugar on the shell. The shell's
 * outline is built once and used twice, as a piece of its own and to cut out the sugar. The
 * finished list is kept, so the path work happens on the first call only.
 */
#include "Characters/CreamPuffArt.h"

#include <array>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

const QPainterPath& shell() {
  static const QPainterPath made = Shapes::svg(
      "M24 106 Q14 98 18 84 Q14 70 24 62 Q26 48 40 46 Q48 40 58 44 Q63 45 63 54 L70 64 L77 52 "
      "Q78 44 90 44 Q100 40 106 54 Q120 58 120 74 Q128 86 118 100 Q114 112 70 112 "
      "Q30 112 24 106 Z");
  return made;
}

// The top of the shell down to a scalloped line between y 58 and 68.
QPainterPath dusting() {
  // The second path covers the full width of 140 from y 0 down to the scallops. Intersecting gives
  // the sugar the shell's own upper edge, so reshaping the shell reshapes both.
  return shell().intersected(
      Shapes::svg("M0 0 L140 0 L140 66 Q128 62 120 68 Q112 62 104 66 Q96 60 90 64 Q82 60 76 62 "
                  "L64 62 Q58 58 50 62 Q42 56 34 64 Q26 58 18 66 Q8 62 0 66 Z"));
}

}  // namespace

std::vector<CharacterPiece> CreamPuffArt::pieces(bool, double) const {
  // The cream has to precede the shell, which then hides its base and lets it show in the notch
  // that dips to (70, 64).
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M50 58 Q46 50 54 42 Q52 30 63 29 Q70 20 77 27 Q88 26 89 38 Q96 44 92 56 "
                        "Q90 64 70 62 Q56 63 50 58 Z"),
            0xFFEAA8, true),
      inked(shell(), 0xF4CF96, true),
      flat(dusting(), 0xFFFDF8, true),
      line(Shapes::svg("M46 60 Q51 64 56 62 M85 58 Q90 62 95 59"), 0xCF8F4E, 2.4, true),
      flat(ellipses({{26.4, 88.4, 3.2, 3.2},
                     {108.4, 86.4, 3.2, 3.2},
                     {98.4, 100.4, 3.2, 3.2},
                     {38.4, 100.4, 3.2, 3.2},
                     {114.4, 78.4, 3.2, 3.2}}),
           0xFFFDF8, true),
      line(Shapes::svg("M22 88 Q22 98 30 104"), 0xFBE6C4, 4, true),
  };
  return made;
}

// 0xFFFDF8 colours both the dusting and the specks, so the fourth table, the only one to name it,
// recolours them together.
std::span<const ColourSwaps> CreamPuffArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xF4CF96, 0xC89070}, {0xFFEAA8, 0x8A5A44}, {0xCF8F4E, 0x9C6448}, {0xFBE6C4, 0xE6C0A8}},
      {{0xF4CF96, 0xF2D4A0}, {0xFFEAA8, 0xC6E2A0}, {0xCF8F4E, 0xD4A468}, {0xFBE6C4, 0xFAE8C8}},
      {{0xF4CF96, 0xF6D6A8}, {0xFFEAA8, 0xFFC0CC}, {0xCF8F4E, 0xDAA46A}, {0xFBE6C4, 0xFDECCF}},
      {{0xF4CF96, 0xDFA868},
       {0xFFEAA8, 0xFFF6DC},
       {0xCF8F4E, 0xB07A40},
       {0xFBE6C4, 0xF2CC98},
       {0xFFFDF8, 0xF2C88A}},
  }};
  return tables;
}
