#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Typed reads of one member of a JSON object, where a member of another type counts as absent.
namespace JSONMember {

// The member, or null when `object` is no object or lacks the key.
const nlohmann::json* find(const nlohmann::json& object, std::string_view key);

// The member's text when it is a JSON string.
std::optional<std::string> text(const nlohmann::json& object, std::string_view key);

}  // namespace JSONMember
