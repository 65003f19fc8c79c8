#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Text/EnumText.h"

// Typed reads of single values in the agents' and the app's own JSON files: each gives the value
// when it has the kind asked for, and nothing otherwise. A Boolean is never a number.
namespace JSONFields {

std::optional<std::string> string(const nlohmann::json& value);
std::optional<bool> boolean(const nlohmann::json& value);

// Any number, integral or not.
std::optional<double> number(const nlohmann::json& value);

// An integer within the 64-bit range. Integral floats (12.0, 1e3) count, since older writers
// stored integers that way; 12.5 is the wrong kind.
std::optional<std::int64_t> exactInteger(const nlohmann::json& value);

// The case whose stored text the value is; any other text or kind is nothing.
template <typename Enum>
std::optional<Enum> enumeration(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return fromString<Enum>(value.get_ref<const std::string&>());
}

// The same within the 32-bit signed range, as process ids are.
std::optional<std::int32_t> int32(const nlohmann::json& value);

// A number that is not a Boolean, cut toward zero, or a text holding a decimal integer after
// trimming spaces and tabs; nothing otherwise, and nothing for values beyond the 64-bit range.
std::optional<std::int64_t> int64(const nlohmann::json& value);

}  // namespace JSONFields
