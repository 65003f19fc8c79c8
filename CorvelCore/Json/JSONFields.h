#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

// Lenient reads of values in the agents' and the app's own JSON files.
namespace JSONFields {

// A number that is not a Boolean, cut toward zero, or a text holding a decimal integer after
// trimming spaces and tabs; nothing otherwise, and nothing for values beyond the 64-bit range.
std::optional<std::int64_t> int64(const nlohmann::json& value);

}  // namespace JSONFields
