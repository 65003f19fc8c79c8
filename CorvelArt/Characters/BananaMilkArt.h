/*
 * Describes the banana-milk jar to code that works through CharacterArt.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A banana-milk jar with a lid and a bent straw.
class BananaMilkArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "바나"; }
  // Equal to the body fill in pieces and to the first key of each flavour table, so the three
  // change together.
  std::uint32_t skin() const override { return 0xFFEC98; }
  QPointF faceCenter() const override { return {70, 82}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
