#include "Hooks/AddedMembers.h"

#include <nlohmann/json.hpp>

#include "Json/JSONDocument.h"

AddedMembers AddedMembers::mergedWith(const AddedMembers& other) const {
  AddedMembers merged = *this;
  merged.hooks = hooks || other.hooks;
  merged.events.insert(other.events.begin(), other.events.end());
  return merged;
}

std::string AddedMembers::text() const {
  // Replaced rather than thrown: a record edited by hand may hold any bytes.
  return nlohmann::json{{"events", events}, {"hooks", hooks}}.dump(
             -1, ' ', false, nlohmann::json::error_handler_t::replace) +
         "\n";
}

std::optional<AddedMembers> AddedMembers::fromText(std::string_view bytes) {
  const auto root = JSONDocument::parseObject(bytes);
  if (!root) return std::nullopt;
  AddedMembers added;
  if (const auto hooks = root->find("hooks"); hooks != root->end() && hooks->is_boolean())
    added.hooks = hooks->get<bool>();
  if (const auto events = root->find("events"); events != root->end() && events->is_array()) {
    for (const auto& event : *events)
      if (event.is_string()) added.events.insert(event.get<std::string>());
  }
  return added;
}
