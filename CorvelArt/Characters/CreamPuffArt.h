#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A cream puff with cream bulging from a notch in its top, dusted with sugar.
class CreamPuffArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "슈슈"; }
  std::uint32_t skin() const override { return 0xF4CF96; }
  QPointF faceCenter() const override { return {70, 84}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
