#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "Characters/CharacterID.h"

// A dessert and its colour variant: 0 for the first session of a dessert, higher only when every
// dessert is taken.
struct CharacterAssignment {
  CharacterID base = CharacterID::pudding;
  std::int64_t variant = 0;

  bool operator==(const CharacterAssignment&) const = default;
};

template <>
struct std::hash<CharacterAssignment> {
  std::size_t operator()(const CharacterAssignment& assignment) const noexcept {
    const auto base = static_cast<std::size_t>(assignment.base);
    return std::hash<std::int64_t>{}(assignment.variant) * 31 + base;
  }
};

// {"base":<case name>,"variant":<integer>}
nlohmann::json toJson(const CharacterAssignment& assignment);

// Both keys are required; an unknown base, a Boolean or a fractional variant fails.
std::optional<CharacterAssignment> characterAssignmentFromJson(const nlohmann::json& value);
