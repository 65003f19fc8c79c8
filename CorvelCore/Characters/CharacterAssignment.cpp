/*
 * Writes an assignment as a JSON object with a base name and a variant number, and reads it back,
 * yielding nothing if either field is missing or invalid.
 */
#include "Characters/CharacterAssignment.h"

#include <string>

#include "Json/JSONFields.h"

nlohmann::json toJson(const CharacterAssignment& assignment) {
  return {{"base", std::string(toString(assignment.base))}, {"variant", assignment.variant}};
}

std::optional<CharacterAssignment> characterAssignmentFromJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto base = value.find("base");
  const auto variant = value.find("variant");
  // The string check has to come before get_ref below, which throws on another type.
  if (base == value.end() || variant == value.end() || !base->is_string()) return std::nullopt;
  const auto character = fromString<CharacterID>(base->get_ref<const std::string&>());
  const auto number = JSONFields::exactInteger(*variant);
  if (!character || !number) return std::nullopt;
  return CharacterAssignment{*character, *number};
}
