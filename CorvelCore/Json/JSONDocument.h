#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// Parsing whole JSON texts from outside without exceptions.
namespace JSONDocument {

// The parsed value, or nothing when the bytes are not one JSON text or nest deeper than
// BoundedJSON::maxDepth.
std::optional<nlohmann::json> parse(std::string_view bytes);

// The parsed value when it is a JSON object, or nothing.
std::optional<nlohmann::json> parseObject(std::string_view bytes);

}  // namespace JSONDocument
