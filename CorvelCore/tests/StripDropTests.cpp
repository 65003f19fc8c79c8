/*
 * Checks which place is remembered after the strip is dropped: an offset and a display name,
 * either of which may be absent. An absent offset means home, and an absent display means
 * following the Dock.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Strip/StripDrop.h"

namespace {

using StripDrop::Drop;
using StripDrop::Place;

const std::optional<std::string> none;
const std::string dock = "DP-1";
const std::string side = "HDMI-2";

TEST(StripDrop, TheOffsetIsKeptUnlessTheStripLandsAtHome) {
  EXPECT_EQ(StripDrop::after({{-120, 0}, none, none, false, dock}), (Place{Vector{-120, 0}, none}));
  EXPECT_EQ(StripDrop::after({{}, none, none, false, dock}), (Place{}));
}

TEST(StripDrop, TheScreenFollowsWhereTheDragCarriedTheStrip) {
  struct Case {
    // In order: the offset, the display the drag carried the strip onto, the display remembered so
    // far, whether that one is connected, and the Dock's display.
    Drop drop;
    Place place;
    const char* what;
  };
  // Landing on the Dock's display clears the name instead of storing "DP-1". An unplugged "HDMI-2"
  // survives a drop with an offset but is forgotten on a drop at home.
  const Case cases[] = {
      {{{30, 0}, side, none, false, dock}, {Vector{30, 0}, side}, "carried onto another display"},
      {{{}, side, none, false, dock},
       {std::nullopt, side},
       "carried there and dropped at its home"},
      {{{30, 0}, dock, side, true, dock}, {Vector{30, 0}, none}, "carried back to the Dock's"},
      {{{}, dock, side, true, dock}, {}, "carried back and dropped at home"},
      {{{30, 0}, none, side, true, dock}, {Vector{30, 0}, side}, "moved within its display"},
      {{{30, 0}, none, side, false, dock},
       {Vector{30, 0}, side},
       "an unplugged display stays remembered"},
      {{{}, none, side, true, dock}, {std::nullopt, side}, "at home on its own display keeps it"},
      {{{}, none, side, false, dock}, {}, "at home while its display is away follows the Dock"},
      {{{}, none, none, false, dock}, {}, "at home on the Dock's screen"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripDrop::after(c.drop), c.place) << c.what;
}

}  // namespace
