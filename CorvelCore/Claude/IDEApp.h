#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Process/AppIdentity.h"

// The IDEs in which Claude Code runs as an extension, by their app identity.
namespace IDEApp {

// Compared exactly, case included.
inline constexpr std::array<std::string_view, 4> knownBundleIDs{
    AppIdentity::cursor, AppIdentity::vsCode, AppIdentity::vsCodeInsiders, AppIdentity::windsurf};

// "Cursor", "VS Code", "VS Code Insiders", "Windsurf"; "IDE" for none or any other id.
std::string_view displayName(std::optional<std::string_view> bundleID);

// The IDE's URL scheme; "vscode" for none or any other id.
std::string_view scheme(std::optional<std::string_view> bundleID);

// The link that opens the session in the IDE's Claude Code extension, carrying the id as
// written. None unless the id is a UUID (8-4-4-4-12 hex digits, either case).
std::optional<std::string> claudeOpenURL(std::string_view sessionId,
                                         std::optional<std::string_view> bundleID);

}  // namespace IDEApp
