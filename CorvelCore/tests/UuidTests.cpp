/*
 * Pins the UUID text made from given bytes, the random version 4 texts, and the time read out of a
 * version 7 text.
 */
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Text/Uuid.h"

namespace {

TEST(Uuid, TextSetsVersionFourAndTheVariant) {
  std::array<std::uint8_t, 16> bytes{};
  // All ones, then all zeros, show which bits are overwritten: the version digit becomes 4 both
  // times, while the variant sets just the top two bits, turning f into b and 0 into 8.
  bytes.fill(0xFF);
  EXPECT_EQ(Uuid::v4Text(bytes), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  bytes.fill(0x00);
  EXPECT_EQ(Uuid::v4Text(bytes), "00000000-0000-4000-8000-000000000000");
}

TEST(Uuid, RandomOnesDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const auto uuid = Uuid::randomV4();
    ASSERT_TRUE(uuid);
    EXPECT_EQ(uuid->size(), 36u);
    // Index 14 is the version digit: eight digits, a hyphen, four digits and another hyphen come
    // before it.
    EXPECT_EQ((*uuid)[14], '4');
    seen.insert(*uuid);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Uuid, AVersionSevenTextGivesTheMillisecondItWasMadeAt) {
  // The first 12 hex digits are the milliseconds: ffffffffffff is 2^48 - 1, or 281474976710655.
  // The fourth group must start with a digit from 8 to b, so c and 7 are refused. The text with
  // the misplaced hyphen still has 36 characters, so a length check alone would let it through.
  const struct {
    const char* text;
    std::optional<double> millis;
  } cases[] = {
      {"019b5a2e-7c44-7d31-a1f0-3e2d1c0b9a88", 1766744554564},
      {"019B5A2E-7C44-7D31-A1F0-3E2D1C0B9A88", 1766744554564},
      {"00000000-0000-7000-b000-000000000000", 0},
      {"ffffffff-ffff-7fff-9fff-ffffffffffff", 281474976710655},
      {"019b5a2e-7c44-4d31-a1f0-3e2d1c0b9a88", std::nullopt},  // version 4: random bits
      {"019b5a2e-7c44-7d31-c1f0-3e2d1c0b9a88", std::nullopt},  // another variant
      {"019b5a2e-7c44-7d31-71f0-3e2d1c0b9a88", std::nullopt},
      {"019b5a2e7c44-7d31-a1f0-3e2d1c0b9a88-", std::nullopt},  // a hyphen out of place
      {"019b5a2e-7c44-7d31-a1f0-3e2d1c0b9a8", std::nullopt},
      {"019b5a2e-7c44-7d31-a1f0-3e2d1c0b9a88a", std::nullopt},
      {"019b5a2g-7c44-7d31-a1f0-3e2d1c0b9a88", std::nullopt},
      {"t-1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto expected =
        c.millis ? std::optional(Instant::fromMillis(*c.millis)) : std::optional<Instant>();
    EXPECT_EQ(Uuid::v7Time(c.text), expected) << c.text;
  }
}

}  // namespace
