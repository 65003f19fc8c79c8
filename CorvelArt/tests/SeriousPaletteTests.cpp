/*
 * Pins the palette's colours, both those that depend on a state and the fixed ones, so that a
 * changed value shows up as a failing row. Each state's colours are checked twice, as a plain hex
 * number and as an opaque QColor.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "CorvelStateSamples.h"
#include "Palette/SeriousPalette.h"

namespace {

TEST(SeriousPalette, EveryStateHasItsTileInkAndRing) {
  struct Row {
    CorvelState state;
    std::uint32_t tile;
    std::uint32_t ink;
    std::uint32_t ring;
  };
  const std::vector<CorvelState> states = everyCorvelState();
  // Rows find their state by index, so the order of everyCorvelState() matters: reordering it
  // pairs colours with the wrong states, and it must hold at least eleven entries.
  const std::vector<Row> rows = {
      {states[0], 0xFFEBE9, 0xA40E26, 0xFFCECB},  {states[1], 0xFFF4D6, 0x7A5200, 0xF0D58A},
      {states[2], 0xEEF4FA, 0x1A5FA8, 0xD8E5F2},  {states[3], 0xE3F0FF, 0x1A5FA8, 0xC9DEF5},
      {states[4], 0xE3F0FF, 0x1A5FA8, 0xC9DEF5},  {states[5], 0xEEF0F3, 0x57606A, 0xD8DCE1},
      {states[6], 0xE3F6EA, 0x1B6E43, 0xC4E6D0},  {states[7], 0xEEF0F3, 0x57606A, 0xD8DCE1},
      {states[8], 0xEEF0F3, 0x57606A, 0xD8DCE1},  {states[9], 0xEEF0F3, 0x57606A, 0xD8DCE1},
      {states[10], 0xEEF0F3, 0x57606A, 0xD8DCE1},
  };
  // This takes unknown as the last kind, so eleven rows mean its number is 10. A kind added before
  // it raises the number and stops the test until the table gains a row.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(CorvelState::Kind::unknown) + 1);
  for (const Row& row : rows) {
    const auto kind = toString(row.state.kind());
    EXPECT_EQ(SeriousPalette::tileHex(row.state), row.tile) << kind;
    EXPECT_EQ(SeriousPalette::inkHex(row.state), row.ink) << kind;
    EXPECT_EQ(SeriousPalette::ringHex(row.state), row.ring) << kind;
    // The added bits are full alpha, as rgba() returns it: 0xFFEBE9 becomes 0xFFFFEBE9.
    EXPECT_EQ(SeriousPalette::tile(row.state).rgba(), 0xFF000000 | row.tile) << kind;
    EXPECT_EQ(SeriousPalette::ink(row.state).rgba(), 0xFF000000 | row.ink) << kind;
    EXPECT_EQ(SeriousPalette::ring(row.state).rgba(), 0xFF000000 | row.ring) << kind;
  }
  // The message carried by a state must not influence its colour.
  EXPECT_EQ(SeriousPalette::tileHex(CorvelState::trouble("a")),
            SeriousPalette::tileHex(CorvelState::trouble("b")));
}

TEST(SeriousPalette, FixedColours) {
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> fixed = {
      {SeriousPalette::troubleHex, 0xA40E26},
      {SeriousPalette::textHex, 0x1F2328},
      {SeriousPalette::secondaryHex, 0x57606A},
      {SeriousPalette::tertiaryHex, 0x8C959F},
      {SeriousPalette::lineHex, 0xEAECEF},
      {SeriousPalette::borderHex, 0xD0D4DA},
      {SeriousPalette::rowLineHex, 0xF3F4F6},
      {SeriousPalette::rowAttentionHex, 0xFFFCF2},
      {SeriousPalette::cardAttentionHex, 0xFFFAEB},
      {SeriousPalette::cardAttentionBorderHex, 0xF0D58A},
      {SeriousPalette::selectedRowHex, 0xF6F8FA},
      {SeriousPalette::linkHex, 0x2563EB},
      {SeriousPalette::labelHex, 0x1F2328},
  };
  for (const auto& [constant, want] : fixed) EXPECT_EQ(constant, want) << std::hex << want;
}

}  // namespace
