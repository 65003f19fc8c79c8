#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Friends/Friend.h"
#include "Time/Instant.h"

// The friends the Corvel window and map renders show: the sample friends, some taken off the
// strip, with made-up past and busy friends added to reach the counts asked for.
namespace RenderFriends {

// The samples other than the one that waits for an approval, in the order they leave the strip.
inline constexpr std::array<std::string_view, 10> offStrip{
    "sample-asleep", "sample-done-2",    "sample-deep",      "sample-drowsy",  "sample-done-1",
    "sample-new",    "sample-working-2", "sample-working-1", "sample-trouble", "sample-answer"};

// The i-th made-up past friend, let go i + 7 days before now.
Friend pastExtra(std::int64_t i, Instant now);
// The m-th made-up busy friend, busy since (m + 1) × 2 minutes before now.
Friend busyExtra(std::int64_t m, Instant now);

struct Window {
  std::vector<Friend> friends;
  std::vector<Friend> past;
  bool operator==(const Window&) const = default;
};

// The window's friends with the first `out` of the off-strip list taken off the strip, and its
// first `past` past friends, the samples first.
Window window(Instant now, bool korean, std::int64_t out, std::int64_t past);

// The map's friends: "sample-asleep" off the strip, and with `busy`, made-up busy friends
// until that many are busy.
std::vector<Friend> map(Instant now, bool korean, std::optional<std::int64_t> busy);

}  // namespace RenderFriends
