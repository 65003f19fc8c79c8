#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Commands/CommandLocator.h"

// Asks the user's login shell where `claude` is and which PATH it sets, through two marker
// lines that the shell's own start-up output cannot be mistaken for once the last one decides.
namespace ClaudeLookup {

inline constexpr std::string_view claudeMarker = "__TB_CLAUDE=";
inline constexpr std::string_view pathMarker = "__TB_PATH=";
inline constexpr std::string_view markerCommand =
    R"sh(printf '\n__TB_CLAUDE=%s\n__TB_PATH=%s\n' "$(command -v claude)" "$PATH")sh";
inline constexpr double timeout = 5.0;

struct Markers {
  std::optional<std::string> claude;
  std::optional<std::string> path;
  bool operator==(const Markers&) const = default;
};

// The last marker line of each kind decides. A `claude` value must be an absolute path (an
// alias, a function name or nothing gives none); a PATH value must contain a "/".
Markers parseLookup(std::string_view output);

// Where `claude` is expected when the login shell does not say.
std::string fallbackPath(const std::string& home);

// Runs `shell -lc <markerCommand>` with a 5 s time-out and reads its markers.
CommandLookup findClaude(const std::string& shell, const std::string& home);

// The same with the user's login shell and passwd home.
CommandLookup findClaude();

}  // namespace ClaudeLookup
