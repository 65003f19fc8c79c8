/*
 * Looks up members without throwing: find returns a pointer into the caller's object, which must
 * outlive its use, while text returns a copy.
 */
#include "Json/JSONMember.h"

namespace JSONMember {

const nlohmann::json* find(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> text(const nlohmann::json& object, std::string_view key) {
  const auto* value = find(object, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace JSONMember
