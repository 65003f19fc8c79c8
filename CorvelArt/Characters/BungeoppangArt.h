#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A fish-shaped pastry seen from the side, head to the left.
class BungeoppangArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "붕붕"; }
  std::uint32_t skin() const override { return 0xF3BD68; }
  QPointF faceCenter() const override { return {62, 80}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
};
