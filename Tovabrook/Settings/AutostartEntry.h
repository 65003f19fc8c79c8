#pragma once

#include <optional>
#include <string>
#include <string_view>

// The desktop entry that starts the app at login, and how to tell whether one is switched off.
namespace AutostartEntry {

// The program as the Exec key's value: quoted for the Exec rules, then escaped as a string
// value. None for a path with a line break or another control character, which no entry holds.
std::optional<std::string> execValue(std::string_view program);

// The whole entry for the program; none when its path cannot be written.
std::optional<std::string> text(std::string_view program);

// False when the entry's group says Hidden=true or X-GNOME-Autostart-enabled=false.
bool enabled(std::string_view entry);

}  // namespace AutostartEntry
