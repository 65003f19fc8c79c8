/*
 * Gives the pudding its constants and its drawing; it does not override flavors(), so the base
 * class's answer applies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterArt.h"

// A caramel custard pudding on a plate.
class PuddingArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "푸링"; }
  // The same value as the custard's fill in pieces().
  std::uint32_t skin() const override { return 0xFFE08A; }
  QPointF faceCenter() const override { return {70, 84}; }
  double ground() const override { return 112; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;
};
