/*
 * Looks up the tile, ink and ring of a state in one constant table indexed by its kind. The hex
 * functions read a field of the row, and the QColor functions convert that same value, so the two
 * forms cannot drift apart.
 */
#include "Palette/SeriousPalette.h"

#include <array>

#include "Palette/Colour.h"

namespace SeriousPalette {
namespace {

struct StateColours {
  std::uint32_t tile;
  std::uint32_t ink;
  std::uint32_t ring;
};

// Shared by five rows of the table, so a change here recolours newFriend, drowsy, asleep,
// deepSleep and unknown together.
constexpr StateColours grey = {0xEEF0F3, 0x57606A, 0xD8DCE1};
constexpr StateColours blue = {0xE3F0FF, 0x1A5FA8, 0xC9DEF5};

// In the case order of CorvelState::Kind.
constexpr std::array<StateColours, 11> stateColours = {{
    {0xFFEBE9, 0xA40E26, 0xFFCECB},  // trouble
    {0xFFF4D6, 0x7A5200, 0xF0D58A},  // needsAttention
    {0xEEF4FA, 0x1A5FA8, 0xD8E5F2},  // scheduled
    blue,                            // longRunning
    blue,                            // working
    grey,                            // newFriend
    {0xE3F6EA, 0x1B6E43, 0xC4E6D0},  // done
    grey,                            // drowsy
    grey,                            // asleep
    grey,                            // deepSleep
    grey,                            // unknown
}};
// Guards the unchecked index in coloursOf: the row count has to match the cases up to unknown. It
// cannot tell whether the rows stand in the right order.
static_assert(stateColours.size() == static_cast<std::size_t>(CorvelState::Kind::unknown) + 1);

const StateColours& coloursOf(const CorvelState& state) {
  return stateColours[static_cast<std::size_t>(state.kind())];
}

}  // namespace

std::uint32_t tileHex(const CorvelState& state) { return coloursOf(state).tile; }
std::uint32_t inkHex(const CorvelState& state) { return coloursOf(state).ink; }
std::uint32_t ringHex(const CorvelState& state) { return coloursOf(state).ring; }
QColor tile(const CorvelState& state) { return Colour::srgb(tileHex(state)); }
QColor ink(const CorvelState& state) { return Colour::srgb(inkHex(state)); }
QColor ring(const CorvelState& state) { return Colour::srgb(ringHex(state)); }

}  // namespace SeriousPalette
