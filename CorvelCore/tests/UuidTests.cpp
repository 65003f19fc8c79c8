#include <set>

#include <gtest/gtest.h>

#include "Text/Uuid.h"

namespace {

TEST(Uuid, TextSetsVersionFourAndTheVariant) {
  std::array<std::uint8_t, 16> bytes{};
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
    EXPECT_EQ((*uuid)[14], '4');
    seen.insert(*uuid);
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
