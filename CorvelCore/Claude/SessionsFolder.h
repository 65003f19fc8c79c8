#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Claude/LiveSessionRecord.h"
#include "Claude/SessionsSnapshot.h"
#include "Files/FileSystem.h"

// How Claude Code's sessions folder keeps its records: one "<pid>.json" file per running session
// process. Every "*.json" entry is read in name order, as a record or as an unreadable name.
struct SessionsFolder {
  using Record = LiveSessionRecord;
  using Snapshot = SessionsSnapshot;

  // The entry is the file itself.
  static constexpr std::string_view fileInEntry = "";

  // The record of one decoded file, or nothing when "pid" or "sessionId" do not qualify.
  static std::optional<LiveSessionRecord> parse(const nlohmann::json& object);

  static bool holdsRecord(const FileSystem::DirectoryEntry& entry);
  static std::optional<LiveSessionRecord> recordOf(const nlohmann::json& object,
                                                   const std::string&) {
    return parse(object);
  }
  static void reserve(SessionsSnapshot& snapshot, std::size_t entries) {
    snapshot.records.reserve(entries);
  }
  // A file that makes no record is told by its base name, so that it is not taken for a session
  // that is gone.
  static void gather(SessionsSnapshot& snapshot, const std::string& name,
                     std::optional<LiveSessionRecord> record);
};
