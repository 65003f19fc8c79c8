#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Session/OpenMode.h"
#include "Session/PlannedCommand.h"
#include "Session/SessionAction.h"
#include "Session/SessionEntry.h"

// What a user action on a session will do, decided from the session's record and the facts the
// store gathered, without running anything. Refusals carry their message in the user's language.
namespace ActionPlanner {

// `entry` is absent for a create and for an unknown session. `codexCommand` is the path of the
// Codex command when it was found; `sharesProcess` tells that the session's Codex process also
// serves another session or runs inside an app; `mode` is how the entry's provider opens.
PlannedCommand plan(const SessionAction& action, const std::optional<SessionEntry>& entry,
                    bool isAlive, const std::optional<std::string>& codexCommand,
                    bool sharesProcess, OpenMode mode, bool codexAppInstalled);

// Claude session ids and job short ids go into argument lists and terminal lines: letters,
// digits, "_" and "-", and no leading "-" that would read as an option.
bool isClaudeId(std::string_view text);

// The background job's short id, else the first 8 characters of the session id.
std::string shortId(const SessionEntry& entry);

}  // namespace ActionPlanner
