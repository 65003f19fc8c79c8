#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A triangular rice ball with a strip of seaweed and black sesame.
class RiceBallArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "주먹이"; }
  std::uint32_t skin() const override { return 0xFFFDF7; }
  QPointF faceCenter() const override { return {70, 76}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
