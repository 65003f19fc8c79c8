/*
 * Runs the shared symbol checks over the settings window's symbols: they must stay inside the
 * design square, and chosen points must be drawn or left clear.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The settings window's sidebar, one per pane.
const std::vector<std::string> settingsSymbols = {"photo", "eye",   "bell",
                                                  "link",  "timer", "arrow.down.circle"};

TEST(SettingsSymbols, StayInsideTheDesignSquare) { expectInsideDesignSquare(settingsSymbols); }

// Each probe gives a symbol, a point and whether it must be covered. The clear points matter as
// much as the drawn ones: a filled-in eye would pass at (10, 10) and (1.9, 10) but fail at (6.2,
// 10). The link's drawn points lie on the diagonal x + y = 20 and its corners (3, 3) and (17, 17)
// stay empty, so a mirrored link fails.
TEST(SettingsSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  expectProbes(settingsSymbols, "symbols-settings",
               {
                   {"photo", {2.2, 10}, true},
                   {"photo", {13.4, 7.6}, true},
                   {"photo", {7.6, 13}, true},
                   {"photo", {6, 6.5}, false},
                   {"eye", {10, 10}, true},
                   {"eye", {1.9, 10}, true},
                   {"eye", {6.2, 10}, false},
                   {"eye", {10, 2}, false},
                   {"bell", {10, 2.6}, true},
                   {"bell", {5.0, 9.0}, true},
                   {"bell", {10, 10}, false},
                   {"bell", {10, 17.2}, true},
                   {"link", {4.5, 15.5}, true},
                   {"link", {10.85, 9.15}, true},
                   {"link", {7.5, 12.5}, false},
                   {"link", {3, 3}, false},
                   {"link", {17, 17}, false},
                   {"timer", {10, 11}, true},
                   {"timer", {2.6, 11}, true},
                   {"timer", {10, 1.9}, true},
                   {"timer", {7, 14}, false},
                   {"arrow.down.circle", {10, 1.7}, true},
                   {"arrow.down.circle", {10, 9}, true},
                   {"arrow.down.circle", {6.5, 6}, false},
               });
}

}  // namespace
