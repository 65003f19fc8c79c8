#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized when it goes out of scope.
class SQLiteStatement {
 public:
  // Nothing when the text does not prepare.
  static std::optional<SQLiteStatement> prepare(sqlite3* database, const std::string& text);

  SQLiteStatement(SQLiteStatement&& other) noexcept;
  SQLiteStatement& operator=(SQLiteStatement&&) = delete;
  SQLiteStatement(const SQLiteStatement&) = delete;
  SQLiteStatement& operator=(const SQLiteStatement&) = delete;
  ~SQLiteStatement();

  // Parameters count from 1. False when the library refuses the binding.
  bool bind(int parameter, std::int64_t value);
  // The library keeps its own copy of the text.
  bool bind(int parameter, std::string_view text);

  // The library's result code: SQLITE_ROW, SQLITE_DONE or an error.
  int step();

  // The column's text as stored, or nothing when it is NULL.
  std::optional<std::string> text(int column) const;
  double real(int column) const;

 private:
  explicit SQLiteStatement(sqlite3_stmt* statement) : statement_(statement) {}

  sqlite3_stmt* statement_;
};
