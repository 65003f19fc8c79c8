#pragma once

#include <cstdint>

#include <QColor>

#include "State/CorvelState.h"

// The plain look's colours: a tile, ink and ring per state, and the fixed colours of its views.
namespace SeriousPalette {

inline constexpr std::uint32_t troubleHex = 0xA40E26;
inline constexpr std::uint32_t textHex = 0x1F2328;
inline constexpr std::uint32_t secondaryHex = 0x57606A;
inline constexpr std::uint32_t tertiaryHex = 0x8C959F;
inline constexpr std::uint32_t lineHex = 0xEAECEF;
inline constexpr std::uint32_t borderHex = 0xD0D4DA;
inline constexpr std::uint32_t rowLineHex = 0xF3F4F6;
inline constexpr std::uint32_t rowAttentionHex = 0xFFFCF2;
inline constexpr std::uint32_t cardAttentionHex = 0xFFFAEB;
inline constexpr std::uint32_t cardAttentionBorderHex = 0xF0D58A;
inline constexpr std::uint32_t selectedRowHex = 0xF6F8FA;
inline constexpr std::uint32_t linkHex = 0x2563EB;
inline constexpr std::uint32_t labelHex = 0x1F2328;

// By the state's case alone; the payload plays no part.
std::uint32_t tileHex(const CorvelState& state);
std::uint32_t inkHex(const CorvelState& state);
std::uint32_t ringHex(const CorvelState& state);
QColor tile(const CorvelState& state);
QColor ink(const CorvelState& state);
QColor ring(const CorvelState& state);

}  // namespace SeriousPalette
