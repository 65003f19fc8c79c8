#pragma once

#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

// A read-write connection for building a test's database, created if need be; closed when it
// goes out of scope. Kept open, it stands for Codex writing the database meanwhile.
class TestDatabase {
 public:
  explicit TestDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
      ADD_FAILURE() << "cannot open " << path;
  }
  ~TestDatabase() { sqlite3_close_v2(db_); }
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  void execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
      ADD_FAILURE() << (error ? error : "error") << " in " << sql;
    sqlite3_free(error);
  }

  // Write-ahead logging that is never checkpointed while the connection lives.
  void useWriteAheadLog() { execute("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"); }

 private:
  sqlite3* db_ = nullptr;
};
