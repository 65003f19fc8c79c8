#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Files/FileSystem.h"

struct sqlite3;

// A read-only connection to one of Codex's SQLite databases, closed when it goes out of scope.
// It never writes: no journal and no shared-memory file is created, and a lock Codex holds is
// waited for only up to the busy time-out.
class CodexDatabase {
 public:
  enum class Outcome { opened, missing, failed };

  struct Opening;

  // `missing` when no file is at the path; `failed` when it, or beside a write-ahead log its
  // shared-memory file, is not a regular file, or when it cannot be opened.
  static Opening open(FileSystem& files, const std::string& path, int busyTimeoutMillis);

  // "file:" + the percent-encoded path + "?mode=ro" + "&readonly_shm=1" beside a write-ahead
  // log (Codex may be writing it) or "&immutable=1" without one; nothing for a path that holds
  // a NUL byte.
  static std::optional<std::string> uri(std::string_view path, bool writeAheadLogExists);

  // Every byte outside the URL-path set as %XX; "?", "#", "%" and non-ASCII bytes always,
  // "/" never.
  static std::string percentEncoded(std::string_view path);

  CodexDatabase(CodexDatabase&& other) noexcept;
  CodexDatabase& operator=(CodexDatabase&&) = delete;
  CodexDatabase(const CodexDatabase&) = delete;
  CodexDatabase& operator=(const CodexDatabase&) = delete;
  ~CodexDatabase();

  sqlite3* handle() const { return handle_; }

  // The names in "PRAGMA table_info(threads)", or nothing unless the pragma ran to its end.
  std::optional<std::set<std::string>> threadColumns() const;

 private:
  explicit CodexDatabase(sqlite3* handle) : handle_(handle) {}

  sqlite3* handle_;
};

struct CodexDatabase::Opening {
  Outcome outcome = Outcome::failed;
  std::optional<CodexDatabase> database{};  // present when opened
};
