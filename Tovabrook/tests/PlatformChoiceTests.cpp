/*
 * Checks that forced() names xcb only when its first argument is null and both displays are given;
 * an empty first argument still counts as a choice.
 */
#include <gtest/gtest.h>

#include "App/PlatformChoice.h"

namespace {

using PlatformChoice::forced;

TEST(PlatformChoice, TakesXcbOnlyUnderWaylandWithAnXDisplayAndNoChoiceMade) {
  EXPECT_EQ(forced(nullptr, "wayland-0", ":0"), "xcb");
  EXPECT_EQ(forced("wayland", "wayland-0", ":0"), std::nullopt);
  EXPECT_EQ(forced("", "wayland-0", ":0"), std::nullopt);
  EXPECT_EQ(forced(nullptr, "wayland-0", nullptr), std::nullopt);
  EXPECT_EQ(forced(nullptr, nullptr, ":0"), std::nullopt);
  EXPECT_EQ(forced(nullptr, nullptr, nullptr), std::nullopt);
}

}  // namespace
