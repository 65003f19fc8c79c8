/*
 * Serves the shared colours as references to statics, and the state colours from a constant table
 * indexed by the state's kind. The hex lookups read that table, and the QColor versions convert
 * their result afresh at each call. The contrast calculation stands apart and works on plain hex
 * values through the linear-light luminance.
 */
#include "Palette/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Palette/Colour.h"

namespace Palette {
namespace {

struct StateColours {
  std::uint32_t dot;
  std::uint32_t tile;
};

// In the case order of CorvelState::Kind.
constexpr std::array<StateColours, 11> stateColours = {{
    {0xE0457B, 0xFFEAEA},  // trouble
    {0xF2A900, 0xFFF8DC},  // needsAttention
    {0x7AB8E8, 0xF0F6FC},  // scheduled
    {0x2F8FE0, 0xEBF5FF},  // longRunning
    {0x2F8FE0, 0xEBF5FF},  // working
    {0xFF8CC6, 0xFDEEF6},  // newFriend
    {0x22A463, 0xEAFAEF},  // done
    {0x8A74E8, 0xF3EEFB},  // drowsy
    {0x8A74E8, 0xECE7F6},  // asleep
    {0x8A74E8, 0xE3DDF1},  // deepSleep
    {0xA89AA2, 0xF1EFF2},  // unknown
}};
// The kind is used as an index with no bounds check, so the table needs a row for each case up to
// unknown. A case inserted before unknown stops the build here until its row is added; a changed
// order does not, and would silently shift the colours.
static_assert(stateColours.size() == static_cast<std::size_t>(CorvelState::Kind::unknown) + 1);

const StateColours& coloursOf(const CorvelState& state) {
  return stateColours[static_cast<std::size_t>(state.kind())];
}

// Relative luminance, from 0 for black to 1 for white. Each byte is first turned from its sRGB
// encoding back into linear light, since the weights hold only for linear values.
double luminance(std::uint32_t colour) {
  const auto linear = [colour](int shift) {
    const double c = static_cast<double>((colour >> shift) & 0xFF) / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// Each colour is made once, on first use; every instance holds one.
template <std::uint32_t hex, int percentOpacity = 100>
const QColor& madeOnce() {
  // Each pair of hex and opacity has its own static, initialised once even when threads race for
  // it, so callers may keep the returned reference while the program runs.
  static const QColor colour = Colour::srgb(hex, percentOpacity / 100.0);
  return colour;
}

}  // namespace

const QColor& ink() { return madeOnce<inkHex>(); }
const QColor& stickerShadow() { return madeOnce<0x5A2D48, 22>(); }
const QColor& blush() { return madeOnce<0xFF8FAB, 55>(); }
const QColor& tongue() { return madeOnce<0xFF7D95>(); }
const QColor& skinPudding() { return madeOnce<0xFFE08A>(); }
const QColor& skinMacaron() { return madeOnce<0xFFB7CB>(); }
const QColor& skinBungeo() { return madeOnce<0xF3BD68>(); }
const QColor& skinMochi() { return madeOnce<0xFFFAF3>(); }
const QColor& skinIceCream() { return madeOnce<0xFFD0E0>(); }
const QColor& steam() { return madeOnce<0xC9B7C0>(); }
const QColor& busyPill() { return madeOnce<0x93CDFF>(); }
const QColor& needYellow() { return madeOnce<needYellowHex>(); }
const QColor& needRing() { return madeOnce<0xFFC83D>(); }
const QColor& doneGreen() { return madeOnce<0x8EE3A8>(); }
const QColor& sparkGold() { return madeOnce<0xFFD84D>(); }
const QColor& sparkPale() { return madeOnce<0xFFF3A3>(); }
const QColor& sleepZ() { return madeOnce<0x8A74E8>(); }
const QColor& smoke() { return madeOnce<0xCDC3C9>(); }
const QColor& smokeLight() { return madeOnce<0xE6DFE3>(); }
const QColor& sweat() { return madeOnce<0x9FDCFF>(); }
const QColor& friendPink() { return madeOnce<0xFFB6D3>(); }
const QColor& tagBackground() { return madeOnce<tagHex>(); }
const QColor& accent() { return madeOnce<accentHex>(); }

std::uint32_t dotHex(const CorvelState& state) { return coloursOf(state).dot; }

std::uint32_t tileHex(const CorvelState& state) { return coloursOf(state).tile; }

QColor dot(const CorvelState& state) { return Colour::srgb(dotHex(state)); }

QColor tile(const CorvelState& state) { return Colour::srgb(tileHex(state)); }

double contrast(std::uint32_t a, std::uint32_t b) {
  const double first = luminance(a);
  const double second = luminance(b);
  // Putting the lighter colour on top makes the argument order irrelevant. The 0.05 keeps black
  // from dividing by zero: white on black is 1.05 / 0.05 = 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace Palette
