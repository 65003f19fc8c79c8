/*
 * Checks how an editor's bundle ID selects a display name and URL scheme, and how that scheme and
 * a session ID form a link that opens the session. Both tests walk tables of inputs and expected
 * results, and unknown or absent bundle IDs share one fallback.
 */
#include <gtest/gtest.h>

#include "Claude/IDEApp.h"

namespace {

TEST(IDEApp, NamesAndSchemesByBundleID) {
  struct Case {
    std::optional<std::string_view> bundleID;
    std::string_view name;
    std::string_view scheme;
  };
  // Matching is exact and case-sensitive: the ID that differs from a known one only in letter case
  // gets the generic name, like an unknown or absent ID. Its scheme is still vscode, the fallback.
  const std::vector<Case> cases = {
      {"com.todesktop.230313mzl4w4u92", "Cursor", "cursor"},
      {"com.microsoft.VSCode", "VS Code", "vscode"},
      {"com.microsoft.VSCodeInsiders", "VS Code Insiders", "vscode-insiders"},
      {"com.exafunction.windsurf", "Windsurf", "windsurf"},
      {"com.microsoft.vscode", "IDE", "vscode"},
      {"com.jetbrains.intellij", "IDE", "vscode"},
      {std::nullopt, "IDE", "vscode"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IDEApp::displayName(c.bundleID), c.name) << c.bundleID.value_or("(none)");
    EXPECT_EQ(IDEApp::scheme(c.bundleID), c.scheme) << c.bundleID.value_or("(none)");
  }
  EXPECT_EQ(IDEApp::knownBundleIDs,
            (std::array<std::string_view, 4>{"com.todesktop.230313mzl4w4u92",
                                             "com.microsoft.VSCode", "com.microsoft.VSCodeInsiders",
                                             "com.exafunction.windsurf"}));
}

TEST(IDEApp, OpenLinkOnlyForAUUIDKeptAsWritten) {
  // Accepted IDs have hex digits grouped 8-4-4-4-12 with hyphens, and their letter case is kept.
  // Missing hyphens, braces, a digit too few, a "g" or trailing text give no link; the last would
  // otherwise add a parameter to the query.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e",
       "cursor://anthropic.claude-code/open?session=0f8fad5b-d9cb-469f-a165-70867728950e"},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E",
       "cursor://anthropic.claude-code/open?session=0F8FAD5B-D9CB-469F-A165-70867728950E"},
      {"0f8fad5bd9cb469fa16570867728950e", std::nullopt},
      {"{0f8fad5b-d9cb-469f-a165-70867728950e}", std::nullopt},
      {"0f8fad5b-d9cb-469f-a165-70867728950", std::nullopt},
      {"0f8fad5b-d9cb-469f-a165-70867728950g", std::nullopt},
      {"0f8fad5b-d9cb-469f-a165-70867728950e&x=1", std::nullopt},
      {"session-1", std::nullopt},
  };
  for (const auto& [id, want] : cases)
    EXPECT_EQ(IDEApp::claudeOpenURL(id, "com.todesktop.230313mzl4w4u92"), want) << id;
  // A missing bundle ID does not prevent a link; the fallback scheme is used.
  EXPECT_EQ(IDEApp::claudeOpenURL("0f8fad5b-d9cb-469f-a165-70867728950e", std::nullopt),
            "vscode://anthropic.claude-code/open?session=0f8fad5b-d9cb-469f-a165-70867728950e");
}

}  // namespace
