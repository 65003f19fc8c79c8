#pragma once

#include <functional>
#include <optional>
#include <string>

// Where Tovabrook keeps its files: the same rule for the hook helper and the app.
namespace SupportFolder {

inline constexpr std::string_view relativePath = "/.local/share/Tovabrook";

std::string forHome(const std::string& home);

// The home of the user this process runs as, from the passwd database.
std::optional<std::string> passwdHome();

// The agents' own rule: `HOME` when set and absolute, else the passwd home.
std::optional<std::string> home(const char* environmentHome,
                                const std::function<std::optional<std::string>()>& passwdHome);

}  // namespace SupportFolder
