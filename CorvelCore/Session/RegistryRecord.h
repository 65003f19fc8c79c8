#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "Session/SessionEntry.h"

// One element of registry.json. Keys are the record's field names, plus the legacy "pinned";
// times are numbers of seconds since 1970 with a fraction.

// Optional fields are written only when present, "pinned" only as true.
nlohmann::json toJson(const SessionEntry& entry);

// Fails when "id", "name", "firstSeen" or "lastSeenAlive" is missing, null or of the wrong kind,
// or when a key that old files always carried holds the wrong kind. Keys added later fall back to
// their defaults on any failure, so an old or damaged element loses as little as possible.
std::optional<SessionEntry> sessionEntryFromJson(const nlohmann::json& value);
