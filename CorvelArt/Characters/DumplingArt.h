/*
 * Describes the dumpling to code that works through CharacterArt.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A pleated dumpling.
class DumplingArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "만둥"; }
  std::uint32_t skin() const override { return 0xFFF1D9; }
  QPointF faceCenter() const override { return {70, 80}; }
  // The lowest y of the body's outline in pieces, so moving one means moving the other.
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
