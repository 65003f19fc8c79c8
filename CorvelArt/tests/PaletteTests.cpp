/*
 * Pins the colours that Palette gives each CorvelState, its fixed colours and sizes, and the
 * contrast ratio it computes. One table row drives both the plain hex functions and the QColor
 * functions, so the two forms are held to the same expected value. Hex values carry no alpha,
 * which is why the QColor checks put 0xFF in the top byte.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Palette/Palette.h"

namespace {

struct StateRow {
  CorvelState state;
  std::uint32_t dot;
  std::uint32_t tile;
};

TEST(Palette, EveryStateHasADotAndATile) {
  const std::vector<StateRow> rows = {
      {CorvelState::trouble("boom"), 0xE0457B, 0xFFEAEA},
      {CorvelState::needsAttention(AttentionKind::approval, "allow?"), 0xF2A900, 0xFFF8DC},
      {CorvelState::scheduled(Instant(1'700'000'000)), 0x7AB8E8, 0xF0F6FC},
      {CorvelState::longRunning(), 0x2F8FE0, 0xEBF5FF},
      {CorvelState::working(), 0x2F8FE0, 0xEBF5FF},
      {CorvelState::newFriend(), 0xFF8CC6, 0xFDEEF6},
      {CorvelState::done(), 0x22A463, 0xEAFAEF},
      {CorvelState::drowsy(), 0x8A74E8, 0xF3EEFB},
      {CorvelState::asleep(), 0x8A74E8, 0xECE7F6},
      {CorvelState::deepSleep(), 0x8A74E8, 0xE3DDF1},
      {CorvelState::unknown(), 0xA89AA2, 0xF1EFF2},
  };
  // Casting Kind::unknown to a number gives the count only while it is the last enumerator: the 11
  // rows need it to be 10. A kind inserted before it fails here until the table gets a row. Rows
  // are counted, not told apart, so each one must use a different kind.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(CorvelState::Kind::unknown) + 1);
  for (const auto& row : rows) {
    EXPECT_EQ(Palette::dotHex(row.state), row.dot) << std::hex << row.dot;
    EXPECT_EQ(Palette::tileHex(row.state), row.tile) << std::hex << row.tile;
    // rgba() packs a colour as 0xAARRGGBB, so 0xE0457B has to come back as 0xFFE0457B.
    EXPECT_EQ(Palette::dot(row.state).rgba(), 0xFF000000 | row.dot);
    EXPECT_EQ(Palette::tile(row.state).rgba(), 0xFF000000 | row.tile);
  }
  // The payload plays no part.
  EXPECT_EQ(Palette::dotHex(CorvelState::trouble("")), Palette::dotHex(CorvelState::trouble("x")));
}

TEST(Palette, ColoursAreOpaqueSRGBUnlessTheyFade) {
  EXPECT_EQ(Palette::ink().rgba(), 0xFF3D2B33u);
  EXPECT_EQ(Palette::ink().rgb() & 0xFFFFFF, Palette::inkHex);
  EXPECT_EQ(Palette::ink().spec(), QColor::Rgb);
  EXPECT_EQ(Palette::accent().rgba(), 0xFF000000 | Palette::accentHex);
  EXPECT_EQ(Palette::needYellow().rgba(), 0xFF000000 | Palette::needYellowHex);
  EXPECT_EQ(Palette::tagBackground().rgba(), 0xFF000000 | Palette::tagHex);
  EXPECT_EQ(Palette::skinPudding().rgba(), 0xFFFFE08Au);
  EXPECT_EQ(Palette::sleepZ().rgba(), 0xFF8A74E8u);
  EXPECT_EQ(Palette::stickerShadow().rgb() & 0xFFFFFF, 0x5A2D48u);
  // The tolerance allows for QColor's 16-bit alpha, whose steps are about 0.000015. An alpha
  // rounded to 8 bits would fail: 56 / 255 is 0.2196, which is 0.0004 off.
  EXPECT_NEAR(Palette::stickerShadow().alphaF(), 0.22, 1e-4);
  EXPECT_EQ(Palette::blush().rgb() & 0xFFFFFF, 0xFF8FABu);
  EXPECT_NEAR(Palette::blush().alphaF(), 0.55, 1e-4);
  // Made once: every call hands out the same colour.
  EXPECT_EQ(&Palette::ink(), &Palette::ink());
  EXPECT_EQ(Palette::inkLineWidth, 3.2);
  EXPECT_EQ(Palette::stickerOutline, 4.5);
  EXPECT_EQ(Palette::stickerShadowRadius, 5.2);
  EXPECT_EQ(Palette::stickerShadowY, 3);
}

TEST(Palette, ContrastIsTheWCAGRatio) {
  // Each luminance gets 0.05 added before dividing, so white on black is 1.05 / 0.05 = 21. The
  // lighter colour goes on top whichever argument it is, hence the swapped pair below.
  EXPECT_DOUBLE_EQ(Palette::contrast(0xFFFFFF, 0x000000), 21);
  EXPECT_DOUBLE_EQ(Palette::contrast(0x000000, 0xFFFFFF), 21);
  EXPECT_NEAR(Palette::contrast(Palette::inkHex, Palette::tagHex), 13.02, 0.005);
  EXPECT_DOUBLE_EQ(Palette::contrast(0x8A74E8, 0x8A74E8), 1);
  // Both sides of the linear toe of the sRGB curve.
  EXPECT_NEAR(Palette::contrast(0x0A0A0A, 0x000000), (10.0 / 255 / 12.92 + 0.05) / 0.05, 1e-9);
}

}  // namespace
