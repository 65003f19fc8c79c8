#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A rice cake with a strawberry on top, dusted with flour.
class MochiArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "모찌"; }
  std::uint32_t skin() const override { return 0xFFFAF3; }
  QPointF faceCenter() const override { return {70, 88}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
};
