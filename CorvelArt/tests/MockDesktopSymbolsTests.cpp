/*
 * Checks the symbols of the pretend desktop twice from one list: that they stay inside the design
 * square, and that chosen points are painted or left clear. A symbol added to the list gets the
 * first check at once but needs its own probes for the second.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The made-up desktop around the marketing pictures: its menu bar, Dock and window toolbar.
const std::vector<std::string> mockDesktopSymbols = {"wifi",
                                                     "battery.75percent",
                                                     "magnifyingglass",
                                                     "switch.2",
                                                     "globe",
                                                     "envelope.fill",
                                                     "bubble.left.fill",
                                                     "note.text",
                                                     "trash.fill",
                                                     "line.3.horizontal.decrease.circle"};

TEST(MockDesktopSymbols, StayInsideTheDesignSquare) {
  expectInsideDesignSquare(mockDesktopSymbols);
}

TEST(MockDesktopSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // Painted and clear points are paired so that neither an empty nor a solid shape passes. The
  // battery is painted at x 5, clear at 14.8 in its unfilled part and painted again at 18.4. The
  // two switches are clear on opposite sides, at x 5.2 in the upper and 14.8 in the lower, so a
  // symbol with both knobs on one side would fail.
  expectProbes(mockDesktopSymbols, "symbols-mock-desktop",
               {
                   {"wifi", {10, 15.6}, true},
                   {"wifi", {10, 13.0}, false},
                   {"wifi", {10, 3.0}, true},
                   {"battery.75percent", {5, 10}, true},
                   {"battery.75percent", {14.8, 10}, false},
                   {"battery.75percent", {18.4, 10}, true},
                   {"magnifyingglass", {8.3, 8.3}, false},
                   {"magnifyingglass", {8.3, 2.7}, true},
                   {"magnifyingglass", {16, 16}, true},
                   {"switch.2", {5.2, 6.0}, false},
                   {"switch.2", {14.8, 14.0}, false},
                   {"switch.2", {14, 6.0}, true},
                   {"globe", {10, 10}, true},
                   {"globe", {12, 8}, false},
                   {"envelope.fill", {4, 14}, true},
                   {"envelope.fill", {10, 11.0}, false},
                   {"bubble.left.fill", {10, 9}, true},
                   {"bubble.left.fill", {17, 17}, false},
                   {"note.text", {8, 7.2}, true},
                   {"note.text", {13.5, 13.6}, false},
                   {"trash.fill", {6.5, 12}, true},
                   {"trash.fill", {10, 12}, false},
                   {"trash.fill", {10, 4.5}, true},
                   {"line.3.horizontal.decrease.circle", {10, 7}, true},
                   {"line.3.horizontal.decrease.circle", {5.8, 13.4}, false},
               });
}

}  // namespace
