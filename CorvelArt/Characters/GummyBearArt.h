#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// An upright gummy bear, its head in front of its body.
class GummyBearArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "곰곰"; }
  std::uint32_t skin() const override { return 0xFF8F96; }
  QPointF faceCenter() const override { return {70, 58}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
