#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Hooks/HookPosition.h"

// Codex binds each approval to the handler's content: it stores "sha256:" and the hex digest of
// one compact JSON object describing the handler as Codex reads it, and stops running a handler
// whose digest no longer matches. This computes that digest the same way.
namespace CodexHookHash {

// The object Codex digests, written compactly with keys sorted at every level, UTF-8 raw and
// only '"', '\' and characters below U+0020 escaped: the event's label, the group's matcher
// for the events that have matchers, and the one handler with Codex's defaults filled in.
// Nothing for an event without a label or a handler Codex would not read as a command.
std::optional<std::string> canonicalForm(std::string_view event, const nlohmann::json& group,
                                         const nlohmann::json& handler);

// "sha256:" and the lower-case hex SHA-256 of the bytes; nothing when the digest fails.
std::optional<std::string> digest(std::string_view bytes);

// The digest of the handler at `position` under `event` in a hooks file's root object; nothing
// when there is no such handler or it has no canonical form.
std::optional<std::string> of(const nlohmann::json& root, std::string_view event,
                              HookPosition position);

}  // namespace CodexHookHash
