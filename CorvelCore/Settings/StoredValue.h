#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Geometry/Vector.h"
#include "Json/JSONFields.h"
#include "Time/Instant.h"

// How the settings read a stored value: by its JSON type, so that a value of another type reads
// as the default. Numbers are never flags, and texts are never structures.
namespace StoredValue {

using Stored = std::optional<nlohmann::json>;

// True only for the JSON Boolean true.
bool isTrue(const Stored& stored);

// A JSON Boolean's value; anything else gives the fallback.
bool flag(const Stored& stored, bool fallback);

// The case whose raw text the stored text is exactly; anything else is none.
template <typename Enum>
std::optional<Enum> choice(const Stored& stored) {
  return stored ? JSONFields::enumeration<Enum>(*stored) : std::nullopt;
}

std::optional<std::string> text(const Stored& stored);

// A JSON number of seconds since 1970.
std::optional<Instant> time(const Stored& stored);

// A JSON array of exactly two numbers, [dx, dy].
std::optional<Vector> vector(const Stored& stored);

// An array that holds only strings, made unique and sorted; anything else is empty.
std::vector<std::string> texts(const Stored& stored);

std::vector<std::string> sortedUnique(std::vector<std::string> texts);

nlohmann::json toJson(Vector vector);
nlohmann::json toJson(Instant time);

// Whether the value can be written as JSON text: a NaN or an infinity has no JSON form (the
// library would write null in its place).
bool hasJsonForm(const nlohmann::json& value);

}  // namespace StoredValue
