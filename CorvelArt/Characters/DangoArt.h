#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// Three rice dumplings on a skewer; the face sits on the middle one.
class DangoArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "동동"; }
  std::uint32_t skin() const override { return 0xBFE29E; }
  QPointF faceCenter() const override { return {70, 63}; }
  double ground() const override { return 128; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
  std::span<const ColourSwaps> flavors() const override;
};
