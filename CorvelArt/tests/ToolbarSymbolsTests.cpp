/*
 * Guards the toolbar's symbols against leaving their design square and against losing a part or a
 * gap.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The Corvel window's toolbar.
const std::vector<std::string> toolbarSymbols = {"plus.circle", "clock.arrow.circlepath",
                                                 "questionmark.circle", "gearshape", "power"};

TEST(ToolbarSymbols, StayInsideTheDesignSquare) { expectInsideDesignSquare(toolbarSymbols); }

TEST(ToolbarSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // The gear's (10, 1.6) and (13.8, 2.5) both lie 8.4 from the centre, one on a tooth and one
  // between teeth. The power ring runs 6.9 around (10, 10.8); (7.6, 4.2) is 7.0 away, in the
  // opening beside the stem.
  expectProbes(toolbarSymbols, "symbols-toolbar",
               {
                   {"plus.circle", {10, 10}, true},
                   {"plus.circle", {10, 7}, true},
                   {"plus.circle", {1.8, 10}, true},
                   {"plus.circle", {7, 7}, false},
                   {"gearshape", {10, 10}, false},
                   {"gearshape", {10, 5.5}, true},
                   {"gearshape", {10, 1.6}, true},
                   {"gearshape", {13.8, 2.5}, false},
                   {"power", {10, 4}, true},
                   {"power", {10, 17.7}, true},
                   {"power", {3.1, 10.8}, true},
                   {"power", {10, 12}, false},
                   {"power", {7.6, 4.2}, false},
               });
}

}  // namespace
