#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Claude/JobRecord.h"
#include "Claude/JobsSnapshot.h"
#include "Files/FileSystem.h"

// How Claude Code's jobs folder keeps its records: one folder per background job, named by its
// short id, with the job's "state.json" in it. When two folders name one session, the one whose
// name sorts later wins.
struct JobsFolder {
  using Record = JobRecord;
  using Snapshot = JobsSnapshot;

  static constexpr std::string_view fileInEntry = "/state.json";

  // The record of one decoded state file, or nothing when "sessionId" is not a string.
  static std::optional<JobRecord> parse(const nlohmann::json& object, std::string shortId);

  static bool holdsRecord(const FileSystem::DirectoryEntry& entry) {
    return entry.type == std::filesystem::file_type::directory;
  }
  static std::optional<JobRecord> recordOf(const nlohmann::json& object, const std::string& name) {
    return parse(object, name);
  }
  static void reserve(JobsSnapshot&, std::size_t) {}
  static void gather(JobsSnapshot& snapshot, const std::string&, std::optional<JobRecord> record);
};
