/*
 * Checks the menu's symbols against the bounds of the design square and against points that must
 * be painted or clear.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The menu bar's check marks and the update offer's sparkles.
const std::vector<std::string> menuSymbols = {"checkmark.square.fill", "square", "sparkles"};

TEST(MenuSymbols, StayInsideTheDesignSquare) { expectInsideDesignSquare(menuSymbols); }

TEST(MenuSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // Each probe names a symbol, a point and whether it is painted there. The clear ones matter as
  // much: a check mark filled in at (8.9, 12.9) would look like a plain block.
  expectProbes(menuSymbols, "symbols-menu",
               {
                   {"checkmark.square.fill", {4, 4}, true},
                   {"checkmark.square.fill", {16, 16}, true},
                   {"checkmark.square.fill", {8.9, 12.9}, false},
                   {"square", {3, 10}, true},
                   {"square", {10, 10}, false},
                   {"sparkles", {8.4, 11.2}, true},
                   {"sparkles", {15.2, 4.8}, true},
                   {"sparkles", {3, 3}, false},
               });
}

}  // namespace
