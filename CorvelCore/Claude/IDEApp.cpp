/*
 * Turns an app's bundle id into a display name, a URL scheme and a link that opens a session. Both
 * look-ups go through one index into parallel tables, and the link builds on the scheme.
 */
#include "Claude/IDEApp.h"

namespace IDEApp {
namespace {

// In the order of `knownBundleIDs`.
constexpr std::array<std::string_view, 4> names{"Cursor", "VS Code", "VS Code Insiders",
                                                "Windsurf"};
// One index from `indexOf` picks from this table and from `names`, so an IDE added or moved in
// `knownBundleIDs` must take the same place in both.
constexpr std::array<std::string_view, 4> schemes{"cursor", "vscode", "vscode-insiders",
                                                  "windsurf"};

std::optional<std::size_t> indexOf(std::optional<std::string_view> bundleID) {
  if (!bundleID) return std::nullopt;
  for (std::size_t i = 0; i < knownBundleIDs.size(); ++i)
    if (knownBundleIDs[i] == *bundleID) return i;
  return std::nullopt;
}

bool isHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isUUID(std::string_view text) {
  // Checked first, so that the fixed dash positions 8, 13, 18 and 23 lie inside the text.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !isHex(text[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view displayName(std::optional<std::string_view> bundleID) {
  const auto index = indexOf(bundleID);
  return index ? names[*index] : "IDE";
}

std::string_view scheme(std::optional<std::string_view> bundleID) {
  const auto index = indexOf(bundleID);
  return index ? schemes[*index] : "vscode";
}

std::optional<std::string> claudeOpenURL(std::string_view sessionId,
                                         std::optional<std::string_view> bundleID) {
  // Only hex digits and dashes get past this check, so the id can go into the query without
  // percent-encoding.
  if (!isUUID(sessionId)) return std::nullopt;
  return std::string(scheme(bundleID)) +
         "://anthropic.claude-code/open?session=" + std::string(sessionId);
}

}  // namespace IDEApp
