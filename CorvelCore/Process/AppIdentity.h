#pragma once

#include <array>
#include <optional>
#include <string_view>

// The apps a session's process may run inside, known by the last path component of their
// executable. The ids are opaque identities that other tables (the IDE links) key on.
namespace AppIdentity {

inline constexpr std::string_view vsCode = "com.microsoft.VSCode";
inline constexpr std::string_view vsCodeInsiders = "com.microsoft.VSCodeInsiders";
inline constexpr std::string_view cursor = "com.todesktop.230313mzl4w4u92";
inline constexpr std::string_view windsurf = "com.exafunction.windsurf";

struct KnownApp {
  std::string_view executable;
  std::string_view id;
};

inline constexpr std::array<KnownApp, 4> knownApps{{
    {"code", vsCode},
    {"code-insiders", vsCodeInsiders},
    {"cursor", cursor},
    {"windsurf", windsurf},
}};

// The id of the app whose executable is named exactly `executableName`.
constexpr std::optional<std::string_view> forExecutable(std::string_view executableName) {
  for (const auto& app : knownApps)
    if (app.executable == executableName) return app.id;
  return std::nullopt;
}

}  // namespace AppIdentity
