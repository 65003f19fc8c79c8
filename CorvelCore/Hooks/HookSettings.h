#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "Hooks/AddedMembers.h"
#include "Hooks/HookChange.h"
#include "Hooks/HookInstallerError.h"
#include "Hooks/HookPosition.h"
#include "Hooks/HookTarget.h"

// The pure rules over an agent's hook settings: the root object holds "hooks", an object from
// event name to an array of groups; a group holds "hooks", an array of handlers. Every member
// the rules do not name belongs to the user or the agent and is carried through unchanged.
namespace HookSettings {

// Any command containing these texts is the app's (Claude Code only).
inline constexpr std::string_view marker = "Tovabrook/corvel-hook";
inline constexpr std::string_view legacyMarker = "Tovabrook/hook.sh";

// The settings file's bytes as a root object, or why they are none.
std::variant<nlohmann::json, HookInstallerError> parseRoot(std::string_view bytes);

// Pretty-printed, members sorted by key, "/" unescaped, raw UTF-8, one final line feed; nothing
// when a text in the root is not UTF-8.
std::optional<std::string> writingForm(const nlohmann::json& root);

// The group the app adds for each event.
nlohmann::json appGroup(const HookTarget& target);

bool isOursHandler(const HookTarget& target, const nlohmann::json& handler, bool legacyOnly);
// A group is the app's when its "hooks" array holds at least one of the app's handlers.
bool isOurs(const HookTarget& target, const nlohmann::json& group, bool legacyOnly);
// Whether any group under any event is the app's.
bool hasOurs(const HookTarget& target, const nlohmann::json& root);

struct Plan {
  HookChange change;
  nlohmann::json root;
  AddedMembers added;
};
// What installing changes: per target event, rewrite legacy commands, else keep the app's group,
// else append one.
std::variant<Plan, HookInstallerError> plan(const HookTarget& target, nlohmann::json root);

// The group with older hook.sh commands rewritten to the current command.
nlohmann::json migrated(const HookTarget& target, nlohmann::json group);
// The root with legacy groups migrated under every event; nothing when none was.
std::optional<nlohmann::json> withLegacyMigrated(const HookTarget& target, nlohmann::json root);

// The root without the app's handlers (every event, not only target events); nothing when it
// held none. Of the members left empty, only those in `added` go.
std::optional<nlohmann::json> withoutOurs(const HookTarget& target, nlohmann::json root,
                                          const AddedMembers& added);

// Exactly {"hooks": {}}.
bool isEmptyHooksRoot(const nlohmann::json& root);

bool needsMigration(const HookTarget& target, const nlohmann::json& root);
// Every target event holds a group of the app's.
bool isInstalled(const HookTarget& target, const nlohmann::json& root);
HookPositions ourGroupPositions(const HookTarget& target, const nlohmann::json& root);

}  // namespace HookSettings
