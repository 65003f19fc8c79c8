#pragma once

#include <optional>
#include <string>
#include <string_view>

// The web link of a Claude Code session that runs with remote control, and the form of it that
// the Claude desktop app opens.
namespace RemoteControlURL {

// The Claude web app's host: the links are built on it and only links on it are converted.
inline constexpr std::string_view host = "claude.ai";

// "https://claude.ai/code/session_" + everything after the id's first "_", as one path segment
// (every byte outside A-Z a-z 0-9 - . _ ~ percent-encoded). None without a "_" or with nothing
// after it.
std::optional<std::string> from(std::string_view bridgeSessionId);

// The link with the scheme "claude" instead of "https"; path, query and fragment unchanged.
// None unless it is a well-formed https link on exactly `host` (any case).
std::optional<std::string> desktopAppURL(std::string_view url);

}  // namespace RemoteControlURL
