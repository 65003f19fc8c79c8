#pragma once

#include <cstdint>

// The colours every part of the map shares. Neither ink is the characters' ink.
namespace MapColours {

inline constexpr std::uint32_t ink = 0x3B2A33;
inline constexpr std::uint32_t dormInk = 0x2B2545;
inline constexpr std::uint32_t path = 0xECD9A8;
inline constexpr std::uint32_t pathEdge = 0xD8C088;
inline constexpr std::uint32_t sandDot = 0xDCC48D;
inline constexpr std::uint32_t white = 0xFFFFFF;

}  // namespace MapColours
