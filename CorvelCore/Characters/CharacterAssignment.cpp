#include "CharacterAssignment.h"

#include <cmath>
#include <string>

namespace {

// Old files may hold the variant as an integral float (3.0); 3.5 and Booleans are the wrong kind.
std::optional<std::int64_t> exactInteger(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    if (unsignedValue > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(unsignedValue);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0 ||
      number >= 9223372036854775808.0)
    return std::nullopt;
  return static_cast<std::int64_t>(number);
}

}  // namespace

nlohmann::json toJson(const CharacterAssignment& assignment) {
  return {{"base", std::string(toString(assignment.base))}, {"variant", assignment.variant}};
}

std::optional<CharacterAssignment> characterAssignmentFromJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto base = value.find("base");
  const auto variant = value.find("variant");
  if (base == value.end() || variant == value.end() || !base->is_string()) return std::nullopt;
  const auto character = fromString<CharacterID>(base->get_ref<const std::string&>());
  const auto number = exactInteger(*variant);
  if (!character || !number) return std::nullopt;
  return CharacterAssignment{*character, *number};
}
