#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Time/Instant.h"

namespace Uuid {

// The lowercase 36-character text of the version 4 UUID made from these random bytes.
std::string v4Text(std::array<std::uint8_t, 16> random);

// A fresh random UUID from getrandom(2), or nothing when the system gives no randomness.
std::optional<std::string> randomV4();

// When the version 7 UUID of this text was made: its first 48 bits count milliseconds since
// 1970. Nothing for any other text, and for other versions, whose bits hold no time.
std::optional<Instant> v7Time(std::string_view text);

}  // namespace Uuid
