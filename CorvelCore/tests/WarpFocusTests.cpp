/*
 * Checks how Warp is recognised by the prefix of its bundle id, and how a focus link is read from
 * a list of environment variables. The link is returned unchanged if it has the expected form;
 * otherwise there is none.
 */
#include <string>

#include <gtest/gtest.h>

#include "Terminal/WarpFocus.h"

namespace {

std::optional<std::string> linkIn(const std::string& value) {
  return WarpFocus::url({{"PATH", "/bin"}, {"WARP_FOCUS_URL", value}});
}

TEST(WarpFocus, IsWarpByPrefix) {
  EXPECT_TRUE(WarpFocus::isWarp("dev.warp.Warp-Stable"));
  EXPECT_TRUE(WarpFocus::isWarp("dev.warp.WarpPreview"));
  EXPECT_FALSE(WarpFocus::isWarp("dev.warp"));
  EXPECT_FALSE(WarpFocus::isWarp("com.apple.Terminal"));
}

// The scheme must be in lower case, and the id needs 16 to 64 characters, each a hex digit or a
// hyphen. The entire value must match: a trailing space or a line break at either end is enough to
// reject it.
TEST(WarpFocus, AcceptsOnlyAWholeSessionLink) {
  const std::string hex32 = "0123456789abcdefABCDEF0123456789";
  for (const std::string& good :
       {"warp://session/" + hex32, "warppreview://session/" + hex32,
        "warp://session/" + std::string(16, 'a'), "warp://session/" + std::string(64, '-')})
    EXPECT_EQ(linkIn(good), good) << good;
  for (const std::string& bad :
       {"WARP://session/" + hex32, "warp://session/" + std::string(15, 'a'),
        "warp://session/" + std::string(65, 'a'), "warp://session/" + hex32 + " ",
        "warp://session/" + hex32 + "\n", "\nwarp://session/" + hex32,
        "warp://session/" + hex32 + "g", "xwarp://session/" + hex32, std::string()})
    EXPECT_EQ(linkIn(bad), std::nullopt) << bad;
  EXPECT_EQ(WarpFocus::url({{"PATH", "/bin"}}), std::nullopt);
}

}  // namespace
