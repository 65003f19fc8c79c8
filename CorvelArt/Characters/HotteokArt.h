#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A thick filled pancake seen from above and in front, its pinched seam on top.
class HotteokArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "호호"; }
  std::uint32_t skin() const override { return 0xE2A35E; }
  QPointF faceCenter() const override { return {70, 79}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
