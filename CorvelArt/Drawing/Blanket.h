#pragma once

#include <map>
#include <span>
#include <vector>

#include "Drawing/CharacterPiece.h"

// The quilt a character sleeps under in deep sleep, laid on its ground line: the quilt, its cuff
// and three creases, none of them following the colour variant.
namespace Blanket {

std::vector<CharacterPiece> pieces(double ground);

// The blanket of a ground, from the process-wide cache of the drawn characters' grounds, else
// built for this call.
std::vector<CharacterPiece> forGround(double ground);

// The grounds the process-wide cache is made for, once, on first use.
std::span<const double> cachedGrounds();

}  // namespace Blanket

// Blankets built once for a fixed set of grounds.
class BlanketCache {
 public:
  explicit BlanketCache(std::span<const double> grounds);

  // From the cache when the ground is one of its own, else built for this call.
  std::vector<CharacterPiece> pieces(double ground) const;
  bool holds(double ground) const { return blankets_.contains(ground); }

 private:
  std::map<double, std::vector<CharacterPiece>> blankets_;
};
