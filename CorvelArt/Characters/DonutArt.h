#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPainterPath>
#include <QPointF>

#include "Drawing/CharacterArt.h"

// A ring doughnut seen from above and in front, its hole high, with a dripping glaze and
// sprinkles.
class DonutArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "도니"; }
  std::uint32_t skin() const override { return 0xFFA9C8; }
  QPointF faceCenter() const override { return {70, 82}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;

  // One path of straight strokes 6.4 long, one centred on each (x, y) at its angle in degrees.
  static QPainterPath sprinkles(std::span<const std::array<double, 3>> strokes);
};
