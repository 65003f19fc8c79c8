/*
 * Fixes one character's constants, with the face centred at (70, 68) and the ground at y 112, and
 * declares its drawing and colour tables, which are defined out of line.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// An upright rolled wafer, its spiral end at the top.
class EggRollArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "또르"; }
  std::uint32_t skin() const override { return 0xFFF3D8; }
  QPointF faceCenter() const override { return {70, 68}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
