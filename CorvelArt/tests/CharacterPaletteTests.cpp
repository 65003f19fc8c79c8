/*
 * Pins down how a character's colours follow from its variant. Constructing a CharacterPalette
 * from a variant and a dessert's swap tables settles on either one swap table or a hue turn in
 * degrees, and body() then applies that choice to a 0xRRGGBB colour. The tests check the choice
 * first, then the recoloured results, and last the conversions between hex and HSL.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Palette/CharacterPalette.h"

namespace {

// Saturated colours stand beside a grey, black and white, which have no hue of their own, so the
// exact comparisons cover both kinds.
const std::vector<std::uint32_t> someColours = {0xFFE08A, 0xFF0000, 0x3D2B33, 0x00FFAA,
                                                0x123456, 0xFFFFFF, 0x000000, 0x8A8A8A};

// Each table maps 0xFFE08A to a different grey, so the result tells which table was picked.
const std::vector<ColourSwaps> fourTables = {{{0xFFE08A, 0x111111}},
                                             {{0xFFE08A, 0x222222}},
                                             {{0xFFE08A, 0x333333}},
                                             {{0xFFE08A, 0x444444}, {0x3D2B33, 0x555555}}};

TEST(CharacterPalette, TurnsTheHueByVariantModuloFive) {
  EXPECT_EQ(CharacterPalette::rotations, (std::array<double, 5>{0, 40, 160, 220, 300}));
  const std::vector<std::pair<std::int64_t, double>> cases = {
      {0, 0},
      {1, 40},
      {2, 160},
      {3, 220},
      {4, 300},
      {5, 0},
      {7, 160},
      {-1, 300},
      {-5, 0},
      {-6, 300},
      {std::numeric_limits<std::int64_t>::min(), 160},
      {std::numeric_limits<std::int64_t>::max(), 160},
  };
  // The remainder has to come out non-negative: C++ gives -6 % 5 as -1, while the index wanted is
  // 4, hence 300 degrees. Both ends of the 64-bit range land on index 2.
  for (const auto& [variant, degrees] : cases) {
    const CharacterPalette palette(variant, {});
    EXPECT_EQ(palette.degrees, degrees) << variant;
    EXPECT_FALSE(palette.swaps) << variant;
  }
  // Variants five apart compare equal, with or without tables.
  EXPECT_EQ(CharacterPalette(5, {}), CharacterPalette(0, {}));
  EXPECT_EQ(CharacterPalette(-1, fourTables), CharacterPalette(4, fourTables));
}

TEST(CharacterPalette, SwapsByTheDessertsTablesWhenItHasEnough) {
  for (std::int64_t variant = 1; variant <= 4; ++variant) {
    const CharacterPalette palette(variant, fourTables);
    ASSERT_TRUE(palette.swaps) << variant;
    EXPECT_EQ(*palette.swaps, fourTables[variant - 1]);
    EXPECT_EQ(palette.degrees, 0);
  }
  // With two tables variant 2 still finds the last one, but variant 3 has none and falls back to
  // its hue turn of 220 degrees.
  const std::span<const ColourSwaps> two(fourTables.data(), 2);
  ASSERT_TRUE(CharacterPalette(2, two).swaps);
  EXPECT_EQ(*CharacterPalette(2, two).swaps, fourTables[1]);
  EXPECT_EQ(CharacterPalette(3, two), CharacterPalette(3, {}));
  EXPECT_EQ(CharacterPalette(3, two).degrees, 220);
}

TEST(CharacterPalette, SwapTablesNeverTurnHues) {
  const CharacterPalette palette(4, fourTables);
  EXPECT_EQ(palette.body(0xFFE08A), 0x444444u);
  EXPECT_EQ(palette.body(0x3D2B33), 0x555555u);
  for (const std::uint32_t colour : {0xFF0000u, 0x123456u, 0x444444u})
    EXPECT_EQ(palette.body(colour), colour);
  // One table without entries still counts as a table, so red stays red instead of turning by
  // variant 1's 40 degrees.
  const std::vector<ColourSwaps> empty = {{}};
  EXPECT_EQ(CharacterPalette(1, empty).body(0xFF0000), 0xFF0000u);
}

TEST(CharacterPalette, VariantZeroKeepsEveryColourBitForBit) {
  for (const auto& tables : {std::vector<ColourSwaps>{}, fourTables})
    for (const std::uint32_t colour : someColours)
      EXPECT_EQ(CharacterPalette(0, tables).body(colour), colour) << std::hex << colour;
}

TEST(CharacterPalette, TurnsHuesInHSL) {
  // Red at hue 0 turns to 160, which is 40 degrees past green: blue becomes 40/60 × 255 = 170, or
  // 0xAA.
  EXPECT_EQ(CharacterPalette(2, {}).body(0xFF0000), 0x00FFAAu);
  // Pudding has no tables: its skin follows the turn of each variant.
  const std::vector<std::uint32_t> pudding = {0xFFE08A, 0xD0FF8A, 0x8AD0FF, 0xB98AFF, 0xFF8AA9};
  for (std::int64_t variant = 0; variant <= 4; ++variant)
    EXPECT_EQ(CharacterPalette(variant, {}).body(0xFFE08A), pudding[variant]) << variant;
  for (const std::uint32_t grey : {0x000000u, 0x3D3D3Du, 0x808080u, 0xFFFFFFu})
    for (std::int64_t variant = 0; variant <= 4; ++variant)
      EXPECT_EQ(CharacterPalette(variant, {}).body(grey), grey) << std::hex << grey;
}

TEST(CharacterPalette, ConvertsBetweenHexAndHSL) {
  const std::vector<std::pair<std::uint32_t, HSL>> cases = {
      {0xFF0000, {0, 1, 0.5}},   {0x00FFAA, {160, 1, 0.5}},       {0x0000FF, {240, 1, 0.5}},
      {0xFF00FF, {300, 1, 0.5}}, {0x808080, {0, 0, 128.0 / 255}}, {0x000000, {0, 0, 0}},
  };
  for (const auto& [colour, want] : cases) {
    const HSL got = CharacterPalette::hsl(colour);
    EXPECT_NEAR(got.h, want.h, 1e-9) << std::hex << colour;
    EXPECT_NEAR(got.s, want.s, 1e-9) << std::hex << colour;
    EXPECT_NEAR(got.l, want.l, 1e-9) << std::hex << colour;
  }
  for (const std::uint32_t colour : someColours) {
    const HSL back = CharacterPalette::hsl(colour);
    EXPECT_EQ(CharacterPalette::hex(back.h, back.s, back.l), colour) << std::hex << colour;
  }
  // Each sector of the hue, and channels rounded half away from zero.
  EXPECT_EQ(CharacterPalette::hex(30, 1, 0.5), 0xFF8000u);
  // Halfway through a sector the middle channel is 127.5, which rounds up to 128, or 0x80.
  EXPECT_EQ(CharacterPalette::hex(90, 1, 0.5), 0x80FF00u);
  EXPECT_EQ(CharacterPalette::hex(150, 1, 0.5), 0x00FF80u);
  EXPECT_EQ(CharacterPalette::hex(210, 1, 0.5), 0x0080FFu);
  EXPECT_EQ(CharacterPalette::hex(270, 1, 0.5), 0x8000FFu);
  EXPECT_EQ(CharacterPalette::hex(330, 1, 0.5), 0xFF0080u);
  EXPECT_EQ(CharacterPalette::hex(0, 0, 0.5), 0x808080u);
}

}  // namespace
