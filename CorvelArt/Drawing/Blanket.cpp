/*
 * Builds the quilt, cuff and creases as path texts worked out from one ground line, and hands them
 * out as pieces. A call to forGround goes to one shared BlanketCache, which the first call fills
 * by running Blanket::pieces over cachedGrounds. A ground the cache lacks is built on the spot by
 * that same function, so a miss costs time but gives the same blanket.
 */
#include "Drawing/Blanket.h"

#include <string>

#include "Characters/CharacterArtwork.h"
#include "Shapes/Shapes.h"

namespace Blanket {
namespace {

using Shapes::number;

constexpr std::uint32_t quiltHex = 0xC4B2FF;
constexpr std::uint32_t cuffHex = 0xFFFFFF;
constexpr std::uint32_t creaseHex = 0x9D86F5;
constexpr double creaseWidth = 2.6;

// Computed numbers go into the texts in plain decimals; an exponent's letter would split them.
std::string point(double x, double y) { return number(x) + " " + number(y); }

}  // namespace

std::vector<CharacterPiece> pieces(double ground) {
  const double g = ground;
  // The top edge lies 13 units above the ground line and the lower corners 4 below it: a ground of
  // 124 puts them at y 111 and 128.
  const double b = g - 13;
  const std::string quilt = "M" + point(22, b) + " Q" + point(70, b - 7) + " " + point(118, b) +
                            " L" + point(122, g + 4) + " Q" + point(70, g + 9) + " " +
                            point(18, g + 4) + " Z";
  const std::string cuff = "M" + point(23, b) + " Q" + point(70, b - 7) + " " + point(117, b) +
                           " L" + point(118, b + 6) + " Q" + point(70, b - 1) + " " +
                           point(22, b + 6) + " Z";
  const std::string creases = "M" + point(46, b + 10) + " L" + point(48, g + 2) + " M" +
                              point(70, b + 9) + " L" + point(70, g + 3) + " M" +
                              point(94, b + 10) + " L" + point(92, g + 2);
  // The order is the paint order: the cuff covers the quilt's upper edge, and the unfilled creases
  // come last or the quilt would hide them.
  return {
      {Shapes::svg(quilt), quiltHex, true, std::nullopt, 0, false},
      {Shapes::svg(cuff), cuffHex, true, std::nullopt, 0, false},
      {Shapes::svg(creases), std::nullopt, false, creaseHex, creaseWidth, false},
  };
}

std::span<const double> cachedGrounds() { return CharacterArtwork::grounds(); }

std::vector<CharacterPiece> forGround(double ground) {
  static const BlanketCache cache(cachedGrounds());
  return cache.pieces(ground);
}

}  // namespace Blanket

BlanketCache::BlanketCache(std::span<const double> grounds) {
  for (const double ground : grounds) blankets_.emplace(ground, Blanket::pieces(ground));
}

std::vector<CharacterPiece> BlanketCache::pieces(double ground) const {
  // The key is compared as an exact double, so a ground that differs in its last bit misses.
  const auto cached = blankets_.find(ground);
  return cached != blankets_.end() ? cached->second : Blanket::pieces(ground);
}
