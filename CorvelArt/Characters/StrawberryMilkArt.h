#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A strawberry-milk carton with a gabled top and a strawberry on its front.
class StrawberryMilkArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "딸랑"; }
  std::uint32_t skin() const override { return 0xFFC4D6; }
  QPointF faceCenter() const override { return {62, 80}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
