#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Uuid {

// The lowercase 36-character text of the version 4 UUID made from these random bytes.
std::string v4Text(std::array<std::uint8_t, 16> random);

// A fresh random UUID from getrandom(2), or nothing when the system gives no randomness.
std::optional<std::string> randomV4();

}  // namespace Uuid
