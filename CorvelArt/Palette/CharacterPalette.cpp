/*
 * Recolours 0xRRGGBB values for one variant. The constructor settles on a swap table or a hue
 * turn, and body then applies that choice, going through hsl and hex for a turn. A colour the
 * table lacks comes back unchanged.
 */
#include "Palette/CharacterPalette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double channel(std::uint32_t colour, int shift) {
  return static_cast<double>((colour >> shift) & 0xFF) / 255;
}

std::uint32_t byte(double value) {
  return static_cast<std::uint32_t>(std::clamp(std::round(value * 255), 0.0, 255.0));
}

}  // namespace

CharacterPalette::CharacterPalette(std::int64_t variant, std::span<const ColourSwaps> flavors) {
  // The second modulo folds negatives into range: -7 % 5 is -2, plus 5 is 3.
  const auto v = static_cast<std::size_t>((variant % 5 + 5) % 5);
  // With two tables, variant 2 takes flavors[1] and variant 3 turns by 220 degrees.
  if (v != 0 && flavors.size() >= v)
    swaps = &flavors[v - 1];
  else
    degrees = rotations[v];
}

std::uint32_t CharacterPalette::body(std::uint32_t colour) const {
  if (swaps) {
    const auto swapped = swaps->find(colour);
    return swapped == swaps->end() ? colour : swapped->second;
  }
  // No turn leaves the colour as it is, without a round trip that could move it.
  if (degrees == 0) return colour;
  const HSL source = hsl(colour);
  // Wrapped because hex takes any hue from 300 up as its last sector: 300 + 300 becomes 240.
  return hex(std::fmod(source.h + degrees, 360), source.s, source.l);
}

HSL CharacterPalette::hsl(std::uint32_t colour) {
  const double r = channel(colour, 16);
  const double g = channel(colour, 8);
  const double b = channel(colour, 0);
  const double high = std::max({r, g, b});
  const double low = std::min({r, g, b});
  const double l = (high + low) / 2;
  if (high == low) return {0, 0, l};
  const double d = high - low;
  const double s = l > 0.5 ? d / (2 - high - low) : d / (high + low);
  double h = 0;
  // The 6 keeps hues just below red positive: (1, 0, 0.5) gives 60 * 5.5 = 330.
  if (r == high)
    h = 60 * ((g - b) / d + (g < b ? 6 : 0));
  else if (g == high)
    h = 60 * ((b - r) / d + 2);
  else
    h = 60 * ((r - g) / d + 4);
  return {h, s, l};
}

std::uint32_t CharacterPalette::hex(double h, double s, double l) {
  const double c = (1 - std::abs(2 * l - 1)) * s;
  // This is h / 60 modulo 2: a hue of 200 gives 1.33, so x is two thirds of c.
  const double sector = h / 60 - 2 * std::trunc(h / 120);
  const double x = c * (1 - std::abs(sector - 1));
  const double m = l - c / 2;
  const auto [r, g, b] = [&]() -> std::array<double, 3> {
    if (h < 60) return {c, x, 0};
    if (h < 120) return {x, c, 0};
    if (h < 180) return {0, c, x};
    if (h < 240) return {0, x, c};
    if (h < 300) return {x, 0, c};
    return {c, 0, x};
  }();
  return byte(r + m) << 16 | byte(g + m) << 8 | byte(b + m);
}
