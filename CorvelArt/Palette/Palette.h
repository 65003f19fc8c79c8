#pragma once

#include <cstdint>

#include <QColor>

#include "State/CorvelState.h"

// The fixed colours the dessert look shares, and the status dot and pale tile of each state.
namespace Palette {

inline constexpr std::uint32_t inkHex = 0x3D2B33;
inline constexpr double inkLineWidth = 3.2;
// Half the width of the white band round a sticker.
inline constexpr double stickerOutline = 4.5;
inline constexpr double stickerShadowRadius = 5.2;
inline constexpr double stickerShadowY = 3;
inline constexpr std::uint32_t needYellowHex = 0xFFD23F;
inline constexpr std::uint32_t tagHex = 0xFFFDFD;
inline constexpr std::uint32_t accentHex = 0xE0457B;

const QColor& ink();
const QColor& stickerShadow();
const QColor& blush();
const QColor& tongue();
const QColor& skinPudding();
const QColor& skinMacaron();
const QColor& skinBungeo();
const QColor& skinMochi();
const QColor& skinIceCream();
const QColor& steam();
const QColor& busyPill();
const QColor& needYellow();
const QColor& needRing();
const QColor& doneGreen();
const QColor& sparkGold();
const QColor& sparkPale();
const QColor& sleepZ();
const QColor& smoke();
const QColor& smokeLight();
const QColor& sweat();
const QColor& friendPink();
const QColor& tagBackground();
const QColor& accent();

// By the state's case alone; the payload plays no part.
std::uint32_t dotHex(const CorvelState& state);
std::uint32_t tileHex(const CorvelState& state);
QColor dot(const CorvelState& state);
QColor tile(const CorvelState& state);

// The WCAG 2 contrast ratio of two colours, 1 to 21.
double contrast(std::uint32_t a, std::uint32_t b);

}  // namespace Palette
