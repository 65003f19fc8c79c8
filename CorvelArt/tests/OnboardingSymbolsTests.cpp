/*
 * Checks three symbols in two ways, that they keep inside the design square and that chosen points
 * of each are painted or clear as its cut-out shape requires.
 */
#include <gtest/gtest.h>

#include "SymbolChecks.h"

namespace {

// The consent sheet's event lists and success line, and the approval guide's approved status.
const std::vector<std::string> onboardingSymbols = {"plus.circle.fill", "checkmark.circle.fill",
                                                    "checkmark.seal.fill"};

TEST(OnboardingSymbols, StayInsideTheDesignSquare) { expectInsideDesignSquare(onboardingSymbols); }

TEST(OnboardingSymbols, DrawTheirPartsAndLeaveTheirGapsClear) {
  // Each row gives a symbol, a point and whether paint is expected there. For the plus, (10, 6.5)
  // and (6.5, 10) lie on its arms and are clear, while (13.5, 13.5), between the arms, is painted.
  // The rows are written by hand, so a symbol added to the list above gets no probes until rows
  // are added here.
  expectProbes(onboardingSymbols, "symbols-onboarding",
               {
                   {"plus.circle.fill", {4, 4}, true},
                   {"plus.circle.fill", {13.5, 13.5}, true},
                   {"plus.circle.fill", {10, 10}, false},
                   {"plus.circle.fill", {10, 6.5}, false},
                   {"plus.circle.fill", {6.5, 10}, false},
                   {"plus.circle.fill", {19.5, 19.5}, false},
                   {"checkmark.circle.fill", {10, 4}, true},
                   {"checkmark.circle.fill", {5, 14}, true},
                   {"checkmark.circle.fill", {8.9, 13.1}, false},
                   {"checkmark.circle.fill", {11.5, 10.15}, false},
                   {"checkmark.circle.fill", {0.5, 0.5}, false},
                   {"checkmark.seal.fill", {4, 10}, true},
                   {"checkmark.seal.fill", {10, 1.5}, true},
                   {"checkmark.seal.fill", {9.0, 12.7}, false},
                   {"checkmark.seal.fill", {11.3, 10.1}, false},
                   {"checkmark.seal.fill", {19.5, 19.5}, false},
               });
}

}  // namespace
