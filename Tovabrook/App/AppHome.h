#pragma once

#include <string>

// The home folder the app works in: TOVABROOK_HOME when set and not empty, so that tests and
// benchmarks run the built app on a home of their own, else the passwd home. Empty when
// neither is known.
namespace AppHome {

inline constexpr const char* variable = "TOVABROOK_HOME";

std::string current();

}  // namespace AppHome
