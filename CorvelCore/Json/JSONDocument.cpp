#include "JSONDocument.h"

namespace JSONDocument {

std::optional<nlohmann::json> parse(std::string_view bytes) {
  auto value = nlohmann::json::parse(bytes, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<nlohmann::json> parseObject(std::string_view bytes) {
  auto value = parse(bytes);
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

}  // namespace JSONDocument
