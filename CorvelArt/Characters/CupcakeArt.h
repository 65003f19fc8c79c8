#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A cupcake in a paper liner, with frosting and a cherry on its stem.
class CupcakeArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "케키"; }
  std::uint32_t skin() const override { return 0xA9D8F5; }
  QPointF faceCenter() const override { return {70, 84}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
