/*
 * Computes the dough and the chips as paths, then lists dough, cracks, chips and a highlight in
 * painting order. The list is built on the first call and copied out each time. Each flavour table
 * has a key for all four colours in it, so a colour changed in one place has to change in both.
 */
#include "Characters/CookieArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

// A wobbly disc of radius about 44 round (70, 68), less three bites out of its right edge.
QPainterPath dough() {
  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  for (int i = 0; i <= 160; ++i) {
    const double a = 2 * std::numbers::pi * i / 160;
    // The two waves add at most 4 percent, keeping the radius between 42.24 and 45.76. Their whole
    // counts, 7 and 11, let the end of the turn meet its start without a step.
    const double r = 44 * (1 + 0.025 * std::sin(7 * a + 0.4) + 0.015 * std::sin(11 * a));
    const QPointF p(70 + r * std::cos(a), 68 + r * std::sin(a));
    if (i == 0)
      outline.moveTo(p);
    else
      outline.lineTo(p);
  }
  outline.closeSubpath();
  // The bites overlap, the first being a circle of radius 15 round (116, 60); the winding rule set
  // in ellipses makes them one area to cut away.
  const QPainterPath bites = ellipses({{101, 45, 30, 30}, {101, 67, 22, 22}, {101, 32, 22, 22}});
  return outline.subtracted(bites);
}

struct Chip {
  double x, y, radians, scale;
};

QPainterPath chips() {
  static constexpr std::array<Chip, 8> placements = {{
      {48, 44, 0.3, 1},
      {70, 36, -0.5, 0.9},
      {34, 66, 1.1, 0.85},
      {88, 32, 0.2, 0.85},
      {42, 94, -0.8, 0.9},
      {68, 104, 0.6, 0.8},
      {94, 94, 1.4, 1},
      {86, 52, 2.0, 0.75},
  }};
  // Drawn round the origin, so that scaling and turning leave its centre in place. The last chip
  // comes out about 10 × 0.75 = 7.5 across, near (86, 52).
  const QPainterPath blob = Shapes::svg("M-5 -1 Q-4 -5 0 -5 Q5 -5 5 0 Q5 4 1 5 Q-5 5 -5 -1 Z");
  QPainterPath all;
  all.setFillRule(Qt::WindingFill);
  for (const Chip& chip : placements)
    all.addPath(placed(blob, chip.scale, chip.radians, {chip.x, chip.y}));
  return all;
}

}  // namespace

std::vector<CharacterPiece> CookieArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(dough(), 0xC08560, true),
      line(Shapes::svg("M56 54 Q60 58 58 62 M30 82 Q34 84 34 88"), 0x9C6444, 2.4, true),
      inked(chips(), 0xFFF4DE, true),
      line(Shapes::svg("M34 50 Q38 38 50 32"), 0xE2B494, 4, true),
  };
  return made;
}

std::span<const ColourSwaps> CookieArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xC08560, 0xF0C47E}, {0xFFF4DE, 0x5A3426}, {0x9C6444, 0xC8904A}, {0xE2B494, 0xFAE0B4}},
      {{0xC08560, 0xBCD68E}, {0xFFF4DE, 0xFFFAF0}, {0x9C6444, 0x8CAE5E}, {0xE2B494, 0xE2EEC8}},
      {{0xC08560, 0xE6CC9C}, {0xFFF4DE, 0x6A3A4A}, {0x9C6444, 0xBF9E68}, {0xE2B494, 0xF6E6C8}},
      {{0xC08560, 0xD06A5A}, {0xFFF4DE, 0xFFF8EE}, {0x9C6444, 0xA84A40}, {0xE2B494, 0xECA89C}},
  }};
  return tables;
}
