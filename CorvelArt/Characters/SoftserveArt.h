#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPainterPath>
#include <QPointF>

#include "Drawing/CharacterArt.h"

// A soft-serve ice cream in a waffle cone; in deep sleep a drip of cream hangs from its right
// side and slowly stretches.
class SoftserveArt final : public CharacterArt {
 public:
  std::string_view name() const override { return "소프티"; }
  std::uint32_t skin() const override { return 0xFFD0E0; }
  QPointF faceCenter() const override { return {70, 64}; }
  double ground() const override { return 128; }
  std::vector<CharacterPiece> pieces(bool deepSleep, double t) const override;

  // The unstretched drip; deep sleep stretches it every 4.6 s about its top at (88, 83).
  static const QPainterPath& drip();
  static QPainterPath stretchedDrip(double t);
};
