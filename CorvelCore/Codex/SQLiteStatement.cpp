/*
 * Owns one SQLite statement from compilation to finalizing. A caller prepares it, binds its
 * parameters, then steps; the column readers refer to the current row, so they are meaningful only
 * after a step gave SQLITE_ROW.
 */
#include "Codex/SQLiteStatement.h"

#include <sqlite3.h>

std::optional<SQLiteStatement> SQLiteStatement::prepare(sqlite3* database,
                                                        const std::string& text) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return std::nullopt;
  }
  // Text holding no statement prepares to none.
  if (!statement) return std::nullopt;
  return SQLiteStatement(statement);
}

SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept : statement_(other.statement_) {
  // Leaves one owner: otherwise both destructors would finalize the same handle. Finalizing null
  // does nothing.
  other.statement_ = nullptr;
}

SQLiteStatement::~SQLiteStatement() { sqlite3_finalize(statement_); }

bool SQLiteStatement::bind(int parameter, std::int64_t value) {
  return sqlite3_bind_int64(statement_, parameter, value) == SQLITE_OK;
}

bool SQLiteStatement::bind(int parameter, std::string_view text) {
  return sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8) == SQLITE_OK;
}

int SQLiteStatement::step() { return sqlite3_step(statement_); }

std::optional<std::string> SQLiteStatement::text(int column) const {
  // The type is asked first, because reading the text may convert the value and leave its type
  // undefined.
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  const auto* bytes = sqlite3_column_text(statement_, column);
  if (!bytes) return std::nullopt;
  // Asked after the text, so it counts the bytes of the UTF-8 form. Using it keeps any NUL bytes
  // inside the text.
  const int length = sqlite3_column_bytes(statement_, column);
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

double SQLiteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }
