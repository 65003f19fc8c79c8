#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

// Colours a dessert's own table swaps for one of its variants, 0xRRGGBB to 0xRRGGBB.
using ColourSwaps = std::map<std::uint32_t, std::uint32_t>;

// A colour in HSL: hue in degrees 0 to 360, saturation and lightness 0 to 1.
struct HSL {
  double h = 0;
  double s = 0;
  double l = 0;

  bool operator==(const HSL&) const = default;
};

// How one colour variant of a dessert recolours its turning pieces and its skin: by the dessert's
// swap table for that variant when it has one, else by turning the hue.
struct CharacterPalette {
  // The hue turn of each variant, 0 to 4, for desserts without enough swap tables.
  static constexpr std::array<double, 5> rotations = {0, 40, 160, 220, 300};

  // 0 means no turn.
  double degrees = 0;
  // When present, the whole rule, and `degrees` is 0: one of the dessert's own tables, which
  // live as long as its art, so that a palette is made at every paint without copying one.
  const ColourSwaps* swaps = nullptr;

  CharacterPalette() = default;
  // The variant counts modulo 5, so -1 is variant 4; variant 0 keeps the dessert's own colours.
  CharacterPalette(std::int64_t variant, std::span<const ColourSwaps> flavors);

  std::uint32_t body(std::uint32_t colour) const;

  static HSL hsl(std::uint32_t colour);
  static std::uint32_t hex(double h, double s, double l);

  bool operator==(const CharacterPalette&) const = default;
};
