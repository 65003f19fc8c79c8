#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Files/FileSystem.h"
#include "Hooks/HookPosition.h"

// Codex runs a hook only once the user approved it; it records each approval in config.toml as
// a non-empty `trusted_hash` under hooks.state.<key>, the key naming the hooks file, the event and
// the handler's position. This reads those records and counts the app's approved handlers.
namespace CodexHookTrust {

inline constexpr std::size_t maxBytes = 1'048'576;

// The text of a regular file of at most `maxBytes` holding UTF-8, links followed; else nothing.
std::optional<std::string> readConfig(FileSystem& files, const std::string& path);
// The empty text when there is no file at `path`, else `readConfig`.
std::optional<std::string> configForApproval(FileSystem& files, const std::string& path);

// Every key approved with a non-empty trusted_hash in the configuration text, with that hash.
std::map<std::string, std::string> trustedHashes(std::string_view config);
// The keys of `trustedHashes`.
std::set<std::string> trustedKeys(std::string_view config);

// The name Codex uses for an event inside trust keys; nothing for events Codex does not have.
std::optional<std::string_view> eventLabel(std::string_view event);
// "<hooks path>:<label>:<group>:<handler>"; nothing for an event without a label.
std::optional<std::string> key(std::string_view hooksPath, std::string_view event,
                               std::size_t group, std::size_t handler);

struct Approval {
  // Absent when there was no configuration text to read.
  std::optional<int> approved;
  // How many of the app's handlers need approval.
  int total = 0;

  bool operator==(const Approval&) const = default;
};

// How many of the handlers at `positions` in the hooks file the configuration approves: a
// handler counts when a trust key names it in that file and its trusted_hash is the handler's
// hash as the file holds it now (CodexHookHash), so that an edited handler counts as not
// approved, as Codex then no longer runs it.
Approval approval(FileSystem& files, const std::optional<std::string>& config,
                  const std::string& hooksPath, const HookPositions& positions);

}  // namespace CodexHookTrust
