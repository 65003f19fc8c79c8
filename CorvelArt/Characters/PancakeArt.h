#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A stack of three pancakes with syrup and a pat of butter.
class PancakeArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "폭신"; }
  std::uint32_t skin() const override { return 0xFFF0D4; }
  QPointF faceCenter() const override { return {70, 72}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
