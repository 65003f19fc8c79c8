#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// An octopus ball on a toothpick, with sauce, mayonnaise, green laver and bonito flakes.
class TakoyakiArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "타코"; }
  std::uint32_t skin() const override { return 0xF3C47E; }
  QPointF faceCenter() const override { return {70, 83}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
