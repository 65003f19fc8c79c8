#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A macaron: two shells with ruffled feet and a filling between them.
class MacaronArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "롱이"; }
  std::uint32_t skin() const override { return 0xFFB7CB; }
  QPointF faceCenter() const override { return {70, 64}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
};
