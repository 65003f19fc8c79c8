/*
 * Guards the symbols of the detail pane's actions: they have to stay inside the design square, and
 * probes at chosen points have to find paint or a gap.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The detail pane's buttons, links and folder mark.
const std::vector<std::string> windowActionSymbols = {
    "folder.fill",  "hand.raised.fill", "arrow.right.circle.fill",
    "sun.max.fill", "play.circle",      "stop.circle",
    "pencil",       "minus.circle"};

TEST(WindowActionSymbols, StayInsideTheDesignSquare) {
  expectInsideDesignSquare(windowActionSymbols);
}

TEST(WindowActionSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // Many clear points sit between two painted ones, so that parts which run together are caught:
  // the sun is painted at (10, 10) and (17.6, 10) but clear at (15.2, 10), between disc and ray.
  // In arrow.right.circle.fill the arrow is the gap, clear at (8, 10) and (12, 7.9), with the disc
  // solid again at (12, 5). The pencil is hollow: (10, 10) is clear although it lies on the same
  // diagonal, x + y = 20, as the painted (4, 16).
  expectProbes(windowActionSymbols, "symbols-window-actions",
               {
                   {"folder.fill", {4, 4.5}, true},
                   {"folder.fill", {10, 13}, true},
                   {"folder.fill", {14, 4}, false},
                   {"folder.fill", {10, 8.4}, false},
                   {"hand.raised.fill", {10, 14}, true},
                   {"hand.raised.fill", {9.6, 3}, true},
                   {"hand.raised.fill", {3.4, 10.3}, true},
                   {"hand.raised.fill", {3, 4}, false},
                   {"arrow.right.circle.fill", {3.5, 10}, true},
                   {"arrow.right.circle.fill", {10, 4}, true},
                   {"arrow.right.circle.fill", {8, 10}, false},
                   {"arrow.right.circle.fill", {12, 7.9}, false},
                   {"arrow.right.circle.fill", {12, 5}, true},
                   {"arrow.right.circle.fill", {19.6, 10}, false},
                   {"sun.max.fill", {10, 10}, true},
                   {"sun.max.fill", {17.6, 10}, true},
                   {"sun.max.fill", {15.2, 10}, false},
                   {"sun.max.fill", {16, 16}, true},
                   {"play.circle", {1.7, 10}, true},
                   {"play.circle", {10, 10}, true},
                   {"play.circle", {5, 10}, false},
                   {"stop.circle", {10, 10}, true},
                   {"stop.circle", {5, 10}, false},
                   {"stop.circle", {10, 18.3}, true},
                   {"pencil", {10, 10}, false},
                   {"pencil", {4, 16}, true},
                   {"pencil", {3, 3}, false},
                   {"pencil", {17, 17}, false},
                   {"minus.circle", {10, 10}, true},
                   {"minus.circle", {10, 6}, false},
               });
}

}  // namespace
