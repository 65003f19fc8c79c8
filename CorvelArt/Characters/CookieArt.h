#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A round cookie with a bite out of its right side, cracks and chips.
class CookieArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "바삭"; }
  std::uint32_t skin() const override { return 0xC08560; }
  QPointF faceCenter() const override { return {66, 76}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
