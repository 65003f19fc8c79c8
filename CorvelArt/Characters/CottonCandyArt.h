#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A cloud of cotton candy on a stick, with a second tuft behind it.
class CottonCandyArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "솜솜"; }
  std::uint32_t skin() const override { return 0xAED6FB; }
  QPointF faceCenter() const override { return {70, 64}; }
  double ground() const override { return 124; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
