#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// The switch for the app's dock icon and main menu.
namespace DockIcon {

inline constexpr std::string_view defaultsKey = "showDockIcon";

// The stored Boolean; nothing stored, or a value of any other type, means shown.
bool shown(const std::optional<nlohmann::json>& stored);

}  // namespace DockIcon
