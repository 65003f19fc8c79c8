#include "Hooks/HookSettings.h"

#include <algorithm>

#include "BoundedJSON.h"

namespace HookSettings {
namespace {

using nlohmann::json;

// Replays a failed parse only to keep the parser's own description of the failure.
struct ParseErrorText : json::json_sax_t {
  std::string text;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    text = error.what();
    return false;
  }
};

const json* member(const json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

json* hooksObject(json& root) {
  if (!root.is_object()) return nullptr;
  const auto it = root.find("hooks");
  return it != root.end() && it->is_object() ? &*it : nullptr;
}

const json* hooksObject(const json& root) {
  const json* hooks = member(root, "hooks");
  return hooks && hooks->is_object() ? hooks : nullptr;
}

bool holdsGroupOfOurs(const HookTarget& target, const json& groups, bool legacyOnly) {
  return groups.is_array() && std::any_of(groups.begin(), groups.end(), [&](const json& group) {
           return isOurs(target, group, legacyOnly);
         });
}

HookInstallerError unreadable(std::string detail) {
  return HookInstallerError::unreadableSettings(std::move(detail));
}

}  // namespace

std::variant<json, HookInstallerError> parseRoot(std::string_view bytes) {
  auto parsed = BoundedJSON::parse(bytes);
  switch (parsed.outcome) {
    case BoundedJSON::Parse::Outcome::tooDeep:
      return unreadable("nested deeper than " + std::to_string(BoundedJSON::maxDepth) + " levels");
    case BoundedJSON::Parse::Outcome::malformed: {
      ParseErrorText error;
      json::sax_parse(bytes, &error);
      return unreadable(error.text);
    }
    case BoundedJSON::Parse::Outcome::parsed:
      break;
  }
  if (!parsed.value.is_object()) return unreadable("top level is not an object");
  return std::move(parsed.value);
}

std::optional<std::string> writingForm(const json& root) {
  try {
    return root.dump(2) + "\n";
  } catch (const json::type_error&) {
    return std::nullopt;
  }
}

json appGroup(const HookTarget& target) {
  json group = json::object();
  for (const auto& [name, value] : target.groupTemplate) group[name] = value;
  group["hooks"] =
      json::array({{{"type", "command"}, {"command", target.command}, {"timeout", 2}}});
  return group;
}

bool isOursHandler(const HookTarget& target, const json& handler, bool legacyOnly) {
  const json* command = member(handler, "command");
  if (!command || !command->is_string()) return false;
  const auto& text = command->get_ref<const std::string&>();
  if (!target.migratesLegacy) return !legacyOnly && text == target.command;
  if (text.find(legacyMarker) != std::string::npos) return true;
  return !legacyOnly && (text == target.command || text.find(marker) != std::string::npos);
}

bool isOurs(const HookTarget& target, const json& group, bool legacyOnly) {
  const json* handlers = member(group, "hooks");
  return handlers && handlers->is_array() &&
         std::any_of(handlers->begin(), handlers->end(), [&](const json& handler) {
           return isOursHandler(target, handler, legacyOnly);
         });
}

bool hasOurs(const HookTarget& target, const json& root) {
  const json* hooks = hooksObject(root);
  return hooks && std::any_of(hooks->begin(), hooks->end(), [&](const json& groups) {
           return holdsGroupOfOurs(target, groups, false);
         });
}

std::variant<Plan, HookInstallerError> plan(const HookTarget& target, json root) {
  if (!root.is_object()) return unreadable("top level is not an object");
  json hooks = json::object();
  AddedMembers added;
  if (const json* existing = member(root, "hooks")) {
    if (!existing->is_object()) return unreadable("\"hooks\" is not an object");
    hooks = *existing;
  } else {
    added.hooks = true;
  }
  HookChange change;
  for (const auto& event : target.events) {
    json groups = json::array();
    const json* existing = member(hooks, event.c_str());
    if (existing) {
      if (!existing->is_array()) return unreadable("hooks." + event + " is not an array");
      groups = *existing;
    }
    if (target.migratesLegacy && holdsGroupOfOurs(target, groups, true)) {
      for (auto& group : groups)
        if (isOurs(target, group, true)) group = migrated(target, group);
      hooks[event] = std::move(groups);
      change.migratedEvents.push_back(event);
    } else if (holdsGroupOfOurs(target, groups, false)) {
      change.alreadyPresent.push_back(event);
    } else {
      if (!existing) added.events.insert(event);
      groups.push_back(appGroup(target));
      hooks[event] = std::move(groups);
      change.addedEvents.push_back(event);
    }
  }
  root["hooks"] = std::move(hooks);
  return Plan{std::move(change), std::move(root), std::move(added)};
}

json migrated(const HookTarget& target, json group) {
  if (!group.is_object()) return group;
  const auto handlers = group.find("hooks");
  if (handlers == group.end() || !handlers->is_array()) return group;
  for (auto& handler : *handlers) {
    const json* command = member(handler, "command");
    if (command && command->is_string() &&
        command->get_ref<const std::string&>().find(legacyMarker) != std::string::npos)
      handler["command"] = target.command;
  }
  return group;
}

std::optional<json> withLegacyMigrated(const HookTarget& target, json root) {
  json* hooks = hooksObject(root);
  if (!hooks) return std::nullopt;
  bool changed = false;
  for (auto& groups : *hooks) {
    if (!holdsGroupOfOurs(target, groups, true)) continue;
    for (auto& group : groups)
      if (isOurs(target, group, true)) group = migrated(target, group);
    changed = true;
  }
  if (!changed) return std::nullopt;
  return root;
}

std::optional<json> withoutOurs(const HookTarget& target, json root, const AddedMembers& added) {
  json* hooks = hooksObject(root);
  if (!hooks) return std::nullopt;
  bool touched = false;
  for (auto event = hooks->begin(); event != hooks->end();) {
    if (!holdsGroupOfOurs(target, *event, false)) {
      ++event;
      continue;
    }
    touched = true;
    json kept = json::array();
    for (const auto& group : *event) {
      if (!isOurs(target, group, false)) {
        kept.push_back(group);
        continue;
      }
      json handlers = json::array();
      for (const auto& handler : *member(group, "hooks"))
        if (!isOursHandler(target, handler, false)) handlers.push_back(handler);
      if (handlers.empty()) continue;
      json remaining = group;
      remaining["hooks"] = std::move(handlers);
      kept.push_back(std::move(remaining));
    }
    if (kept.empty() && added.events.contains(event.key())) {
      event = hooks->erase(event);
    } else {
      *event = std::move(kept);
      ++event;
    }
  }
  if (!touched) return std::nullopt;
  if (hooks->empty() && added.hooks) root.erase("hooks");
  return root;
}

bool isEmptyHooksRoot(const json& root) {
  const json* hooks = hooksObject(root);
  return hooks && root.size() == 1 && hooks->empty();
}

bool needsMigration(const HookTarget& target, const json& root) {
  const json* hooks = hooksObject(root);
  return target.migratesLegacy && hooks &&
         std::any_of(hooks->begin(), hooks->end(),
                     [&](const json& groups) { return holdsGroupOfOurs(target, groups, true); });
}

bool isInstalled(const HookTarget& target, const json& root) {
  const json* hooks = hooksObject(root);
  return hooks && std::all_of(target.events.begin(), target.events.end(), [&](const auto& event) {
           const json* groups = member(*hooks, event.c_str());
           return groups && holdsGroupOfOurs(target, *groups, false);
         });
}

HookPositions ourGroupPositions(const HookTarget& target, const json& root) {
  HookPositions positions;
  const json* hooks = hooksObject(root);
  if (!hooks) return positions;
  for (const auto& [event, groups] : hooks->items()) {
    if (!groups.is_array()) continue;
    const auto position = [&]() -> std::optional<HookPosition> {
      for (std::size_t group = 0; group < groups.size(); ++group) {
        const json* handlers = member(groups[group], "hooks");
        if (!handlers || !handlers->is_array()) continue;
        for (std::size_t handler = 0; handler < handlers->size(); ++handler)
          if (isOursHandler(target, (*handlers)[handler], false))
            return HookPosition{group, handler};
      }
      return std::nullopt;
    }();
    if (position) positions[event] = *position;
  }
  return positions;
}

}  // namespace HookSettings
