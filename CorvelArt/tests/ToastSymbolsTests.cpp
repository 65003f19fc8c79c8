/*
 * Guards the drawn shapes of the toast's symbols with two shared checks fed from one list of
 * names. The first asks that the symbols keep to the design square, the second looks at single
 * points in it. A new symbol belongs in the list for both checks and needs its own probes to have
 * its shape pinned down.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The toast's icons by kind in both looks, its close mark and the past friends' footer symbol.
const std::vector<std::string> toastSymbols = {
    "hand.wave.fill",        "arrow.uturn.backward",  "exclamationmark.bubble.fill",
    "exclamationmark.triangle", "hourglass",          "info.circle.fill",
    "info.circle",           "rectangle.badge.minus", "rectangle.badge.plus",
    "house.fill",            "eye.slash.fill",        "xmark",
    "clock.arrow.circlepath"};

// Probes look at chosen points only, so a stroke that strays over the edge needs this separate
// test.
TEST(ToastSymbols, StayInsideTheDesignSquare) { expectInsideDesignSquare(toastSymbols); }

TEST(ToastSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // Each probe gives a symbol, a point in design coordinates and whether paint is expected there.
  // Clear points matter as much as painted ones: (10, 12) is clear in info.circle.fill, where the
  // letter is cut out, but painted in info.circle, where it is drawn. In clock.arrow.circlepath,
  // (6.2, 3.4) lies about 7.6 from the centre (10, 10), just like the painted (17.6, 10), so it
  // proves that the ring is open there.
  expectProbes(toastSymbols, "symbols-toast",
               {
                   {"hand.wave.fill", {10.8, 13.2}, true},
                   {"hand.wave.fill", {2, 18}, false},
                   {"arrow.uturn.backward", {8, 7.2}, true},
                   {"arrow.uturn.backward", {16.8, 11.7}, true},
                   {"arrow.uturn.backward", {10, 11.7}, false},
                   {"exclamationmark.bubble.fill", {4, 8}, true},
                   {"exclamationmark.bubble.fill", {10, 7}, false},
                   {"exclamationmark.bubble.fill", {18, 18}, false},
                   {"exclamationmark.triangle", {10, 9.5}, true},
                   {"exclamationmark.triangle", {10, 17.2}, true},
                   {"exclamationmark.triangle", {6, 14}, false},
                   {"hourglass", {10, 2.2}, true},
                   {"hourglass", {10, 16}, true},
                   {"hourglass", {10, 5}, false},
                   {"info.circle.fill", {4, 10}, true},
                   {"info.circle.fill", {10, 12}, false},
                   {"info.circle", {1.7, 10}, true},
                   {"info.circle", {10, 12}, true},
                   {"info.circle", {5, 10}, false},
                   {"rectangle.badge.minus", {1.8, 12}, true},
                   {"rectangle.badge.minus", {15, 2.5}, true},
                   {"rectangle.badge.minus", {15, 5.6}, false},
                   {"rectangle.badge.minus", {8, 12}, false},
                   {"rectangle.badge.plus", {13, 4}, true},
                   {"rectangle.badge.plus", {15, 3.6}, false},
                   {"house.fill", {6, 14}, true},
                   {"house.fill", {10, 4.5}, true},
                   {"house.fill", {10, 15}, false},
                   {"house.fill", {1, 2}, false},
                   {"eye.slash.fill", {4, 10}, true},
                   {"eye.slash.fill", {10, 10}, true},
                   {"eye.slash.fill", {13.4, 10}, false},
                   {"xmark", {10, 10}, true},
                   {"xmark", {10, 4}, false},
                   {"clock.arrow.circlepath", {10, 7}, true},
                   {"clock.arrow.circlepath", {17.6, 10}, true},
                   {"clock.arrow.circlepath", {10, 17.6}, true},
                   {"clock.arrow.circlepath", {6.2, 3.4}, false},
                   {"clock.arrow.circlepath", {14, 14}, false},
               });
}

}  // namespace
