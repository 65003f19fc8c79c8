/*
 * Runs one fixed query over a new connection at each call and collects the thread ids it returns.
 */
#include "Codex/CodexGoalReader.h"

#include <filesystem>

#include <sqlite3.h>

#include "Codex/CodexDatabase.h"
#include "Codex/SQLiteStatement.h"

std::string CodexGoalReader::databasePath() const {
  return (std::filesystem::path(codexDir_) / "goals_1.sqlite").string();
}

std::set<std::string> CodexGoalReader::activeThreadIDs() const {
  auto opening = CodexDatabase::open(*files_, databasePath(), busyTimeoutMillis);
  if (!opening.database) return {};
  // The statement is declared after the opening that owns its connection, so it is destroyed
  // first.
  auto statement = SQLiteStatement::prepare(opening.database->handle(), std::string(activeQuery));
  if (!statement) return {};
  std::set<std::string> active;
  while (statement->step() == SQLITE_ROW) {
    if (auto id = statement->text(0)) active.insert(std::move(*id));
  }
  return active;
}
