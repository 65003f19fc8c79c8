/*
 * Pins the order of the six settings panes and the round trip between each case and its text,
 * which matches exactly: a capital letter, a trailing space or an empty text finds no pane.
 */
#include <gtest/gtest.h>

#include "Model/SettingsPane.h"

namespace {

TEST(SettingsPane, SixPanesInOrderByTheirCaseNames) {
  using P = SettingsPane;
  const std::array expected{P::view,        P::sessions,   P::alerts,
                            P::connections, P::thresholds, P::updates};
  EXPECT_EQ(allCases<SettingsPane>(), expected);
  for (const auto& [pane, text] : EnumText<SettingsPane>::names) {
    EXPECT_EQ(fromString<SettingsPane>(text), pane);
  }
  EXPECT_EQ(toString(P::connections), "connections");
  for (const char* text : {"", "View", "general", "updates "})
    EXPECT_EQ(fromString<SettingsPane>(text), std::nullopt) << text;
}

}  // namespace
