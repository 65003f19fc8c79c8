#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Codex/CodexSnapshot.h"
#include "Files/FileSystem.h"
#include "Time/Instant.h"

// Reads Codex's thread database "state_5.sqlite" in the Codex folder. Keeps nothing between
// calls: each opens its own read-only connection and closes it before returning.
class CodexThreadReader {
 public:
  static constexpr int rowLimit = 200;
  static constexpr std::size_t extraIDLimit = 100;
  static constexpr std::size_t liveBatchSize = 500;
  static constexpr int busyTimeoutMillis = 250;

  explicit CodexThreadReader(std::string codexDir, FileSystem& files = FileSystem::system())
      : codexDir_(std::move(codexDir)), files_(&files) {}

  std::string databasePath() const;

  // The terminal and editor threads that are not archived and were updated at or after
  // `updatedSince`, and those among the first `extraIDLimit` of `alsoIDs`, newest first and at
  // most `rowLimit`. A date whose milliseconds are not a finite 64-bit integer gives
  // `unreadable` without opening anything.
  CodexSnapshot read(Instant updatedSince, const std::set<std::string>& alsoIDs) const;

  // Those of the ids that exist and are not archived; nothing on any failure, or when the
  // database is missing.
  std::optional<std::set<std::string>> liveIDs(const std::vector<std::string>& among) const;

  // The thread query over a table with these columns, binding the update floor and then
  // `extraIDs` ids; nothing when a needed column is missing.
  static std::optional<std::string> threadQuery(const std::set<std::string>& columns,
                                                std::size_t extraIDs);
  // The query for one batch of `count` ids in liveIDs.
  static std::string liveQuery(std::size_t count);

 private:
  std::string codexDir_;
  FileSystem* files_;
};
