#pragma once

#include <functional>
#include <optional>
#include <string>

// The home folder the app works in: TOVABROOK_HOME when set and not empty, so that tests and
// benchmarks run the built app on a home of their own; else the home the agents and the hook
// helper use, `HOME` when it is absolute or the passwd home. Empty when none is known.
namespace AppHome {

inline constexpr const char* variable = "TOVABROOK_HOME";

std::string current();

std::string chosen(const char* override, const char* environmentHome,
                   const std::function<std::optional<std::string>()>& passwdHome);

}  // namespace AppHome
