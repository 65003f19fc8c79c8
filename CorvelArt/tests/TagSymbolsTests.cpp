/*
 * Runs the shared symbol checks on the symbols listed here: first that each exists and stays
 * within its design square, then that chosen points are filled or clear. A symbol added to the
 * list gets the first check by itself but needs its own probes for the second.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The origins' symbols and the remote-control mark, which the name tags show.
const std::vector<std::string> tagSymbols = {"terminal.fill",
                                             "square.stack.3d.up.fill",
                                             "macwindow",
                                             "chevron.left.forwardslash.chevron.right",
                                             "macwindow.on.rectangle",
                                             "antenna.radiowaves.left.and.right"};

TEST(TagSymbols, StayInsideTheDesignSquare) { expectInsideDesignSquare(tagSymbols); }

// Large, for a person to judge, and at points that tell each drawing's parts apart.
TEST(TagSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // Probe points are in design units and are doubled and rounded to a pixel of a 40-pixel image,
  // so {7.1, 8.7} reads pixel (14, 17). Keep them clear of edges: filled means alpha above 200,
  // clear below 30.
  expectProbes(tagSymbols, "symbols-tags",
               {
                   {"terminal.fill", {4, 5}, true},
                   {"terminal.fill", {7.1, 8.7}, false},
                   {"terminal.fill", {12.4, 13}, false},
                   {"square.stack.3d.up.fill", {10, 6}, true},
                   {"square.stack.3d.up.fill", {10, 16.8}, true},
                   {"macwindow", {10, 12}, false},
                   {"macwindow", {2.2, 12}, true},
                   {"chevron.left.forwardslash.chevron.right", {10, 10}, true},
                   {"chevron.left.forwardslash.chevron.right", {6, 10}, false},
                   {"macwindow.on.rectangle", {8, 14}, false},
                   {"macwindow.on.rectangle", {18.4, 5}, true},
                   {"antenna.radiowaves.left.and.right", {10, 8}, true},
                   {"antenna.radiowaves.left.and.right", {4, 8}, false},
               });
}

}  // namespace
