/*
 * Runs the shared symbol checks over a list of names: one test for staying inside the design
 * square, one that probes single points for paint.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The mark of the recovery window's failure block, which the settings window reuses.
const std::vector<std::string> promptSymbols = {"exclamationmark.triangle.fill"};

TEST(PromptSymbols, StayInsideTheDesignSquare) { expectInsideDesignSquare(promptSymbols); }

TEST(PromptSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // Each probe holds a symbol name, a point and whether paint is expected there. Down the middle
  // at x = 10, 9.5 and 14.4 must be clear while 12.7 is painted, so the gap has to be two separate
  // holes.
  expectProbes(promptSymbols, "symbols-prompt",
               {
                   {"exclamationmark.triangle.fill", {10, 3}, true},
                   {"exclamationmark.triangle.fill", {3, 16}, true},
                   {"exclamationmark.triangle.fill", {17, 16}, true},
                   {"exclamationmark.triangle.fill", {7, 13}, true},
                   {"exclamationmark.triangle.fill", {10, 9.5}, false},
                   {"exclamationmark.triangle.fill", {10, 14.4}, false},
                   {"exclamationmark.triangle.fill", {10, 12.7}, true},
                   {"exclamationmark.triangle.fill", {3, 5}, false},
                   {"exclamationmark.triangle.fill", {10, 19}, false},
               });
}

}  // namespace
