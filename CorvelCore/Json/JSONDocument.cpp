/*
 * Reduces bounded parsing to an optional: every outcome but parsed becomes nothing, and
 * parseObject goes through parse, so the same limits hold for both.
 */
#include "Json/JSONDocument.h"

#include "BoundedJSON.h"

namespace JSONDocument {

std::optional<nlohmann::json> parse(std::string_view bytes) {
  auto parsed = BoundedJSON::parse(bytes);
  if (parsed.outcome != BoundedJSON::Parse::Outcome::parsed) return std::nullopt;
  return std::move(parsed.value);
}

std::optional<nlohmann::json> parseObject(std::string_view bytes) {
  auto value = parse(bytes);
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

}  // namespace JSONDocument
