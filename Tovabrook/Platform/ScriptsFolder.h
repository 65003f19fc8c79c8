#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The private folder of the shell files that terminals are asked to run. Another local user
// must not be able to plant, swap or delete anything through it: the folder is a real one of
// this user's with mode 0700, files are made exclusively and never through a link, and the
// clean-up removes only regular files directly inside.
namespace ScriptsFolder {

// Command files older than this are removed before a new one is written.
inline constexpr std::chrono::seconds keptFor{60};

inline constexpr std::string_view extension = "command";

// Makes the folder when missing, prunes the stale command files and writes `text` as a new
// "<UUID>.command" with mode 0700. Its path, or none when the folder is not this user's own real
// folder or the file cannot be made.
std::optional<std::string> write(const std::string& folder, std::string_view text);

}  // namespace ScriptsFolder
