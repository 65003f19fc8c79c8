/*
 * Builds its SQL from the columns the threads table really has, runs it on a connection opened for
 * that call, and turns rows into CodexThread values. In read, the floor date and the chosen ids
 * become bound parameters of threadQuery's text, and threadOf decodes the columns by position, so
 * the select list, the binding order and threadOf must change together. liveIDs asks a simpler
 * question in batches. Both give up the whole result when a step fails, rather than return part of
 * it.
 */
#include "Codex/CodexThreadReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>

#include <sqlite3.h>

#include "Codex/CodexDatabase.h"
#include "Codex/SQLiteStatement.h"
#include "Text/Text.h"

namespace {

// Seconds below 10^12 are taken as seconds and made milliseconds.
constexpr std::string_view updatedAtInMillis =
    "(CASE WHEN updated_at > 1000000000000 THEN updated_at ELSE updated_at * 1000 END)";

constexpr std::string_view codexDesktopOriginator = "Codex Desktop";
// Codex's interactive terminal client records its threads with source "vscode".
constexpr std::string_view terminalClientOriginator = "codex-tui";

// Gives "?,?,?" for 3 and an empty text for 0, which SQL would see as an empty list; threadQuery
// leaves the clause out in that case.
std::string placeholders(std::size_t count) {
  std::string text;
  for (std::size_t index = 0; index < count; ++index) text += index == 0 ? "?" : ",?";
  return text;
}

// The whole of `updatedSince` in milliseconds, when that is a finite 64-bit integer.
std::optional<std::int64_t> floorMillis(Instant updatedSince) {
  // Rounds down so that the floor never moves past the date asked for: 12.0625 seconds is 12,062.5
  // and becomes 12,062.
  const double millis = std::floor(updatedSince.secondsSince1970() * 1000.0);
  // 2^63 is exact as a double; every finite double below it and at or above -2^63 converts.
  constexpr double limit = 9'223'372'036'854'775'808.0;
  // Converting a double outside the 64-bit range is undefined behaviour. NaN passes both
  // comparisons, so it needs the isfinite test, and 2^63 itself is already one too large.
  if (!std::isfinite(millis) || millis < -limit || millis >= limit) return std::nullopt;
  return static_cast<std::int64_t>(millis);
}

// Text that is empty after trimming counts as blank, but the caller keeps the untrimmed original.
bool hasText(const std::optional<std::string>& text) {
  return text && !Text::trimmed(*text).empty();
}

// The order decides: source "cli" means terminal whatever the originator says. A "vscode" row is
// told apart by originator, and an absent one equals neither constant, so it ends as ide.
CodexSurface surfaceOf(const std::string& source, const std::optional<std::string>& originator) {
  if (source == "cli" || originator == terminalClientOriginator) return CodexSurface::terminal;
  if (originator == codexDesktopOriginator) return CodexSurface::app;
  return CodexSurface::ide;
}

// Result columns: 0 id, 1 source, 2 cwd, 3 updated, 4 name, 5 title, 6 originator,
// 7 rollout_path.
std::optional<CodexThread> threadOf(const SQLiteStatement& row) {
  auto id = row.text(0);
  const auto source = row.text(1);
  // A row without an id or source is dropped by the caller, and the rest of the read goes on.
  if (!id || !source) return std::nullopt;
  auto name = row.text(4);
  auto title = row.text(5);
  CodexThread thread{
      .id = std::move(*id),
      .name = hasText(name)    ? std::move(name)
              : hasText(title) ? std::move(title)
                               : std::nullopt,
      .cwd = row.text(2).value_or(""),
      .surface = surfaceOf(*source, row.text(6)),
      .updatedAt = Instant::fromMillis(row.real(3)),
      .rolloutPath = row.text(7),
  };
  return thread;
}

}  // namespace

std::string CodexThreadReader::databasePath() const {
  return (std::filesystem::path(codexDir_) / "state_5.sqlite").string();
}

std::optional<std::string> CodexThreadReader::threadQuery(const std::set<std::string>& columns,
                                                          std::size_t extraIDs) {
  for (const char* required : {"id", "source", "archived", "cwd"}) {
    if (!columns.contains(required)) return std::nullopt;
  }
  const bool millis = columns.contains("updated_at_ms");
  const bool seconds = columns.contains("updated_at");
  std::string updated;
  // The fallback works row by row: a row whose updated_at_ms is NULL takes its time from
  // updated_at, so 1,700,000,000 there becomes 1,700,000,000,000.
  if (millis && seconds) {
    updated = "COALESCE(updated_at_ms, " + std::string(updatedAtInMillis) + ")";
  } else if (millis) {
    updated = "updated_at_ms";
  } else if (seconds) {
    updated = updatedAtInMillis;
  } else {
    return std::nullopt;
  }
  // A missing optional column is selected as NULL, which keeps the later columns at the positions
  // threadOf reads.
  const auto term = [&](const char* column) {
    return columns.contains(column) ? std::string(column) : std::string("NULL");
  };
  const std::string optional =
      term("name") + ", " + term("title") + ", " + term("originator") + ", " + term("rollout_path");
  const std::string extra = extraIDs > 0 ? " OR id IN (" + placeholders(extraIDs) + ")" : "";
  // COALESCE is needed because NULL <> 'codex_sdk_ts' is NULL, which would drop rows without an
  // originator. The parentheses keep the OR from bypassing the archived and source filters, so an
  // extra id escapes only the date floor. SQLite lets WHERE use the alias `updated`. The limit
  // covers recent and extra rows together, so old extra ids can be cut off.
  return "SELECT id, source, cwd, " + updated + " AS updated, " + optional +
         " FROM threads WHERE archived = 0 AND source IN ('cli','vscode') AND COALESCE(" +
         term("originator") + ",'') <> 'codex_sdk_ts' AND (updated >= ?" + extra +
         ") ORDER BY updated DESC LIMIT " + std::to_string(rowLimit);
}

std::string CodexThreadReader::liveQuery(std::size_t count) {
  return "SELECT id FROM threads WHERE archived = 0 AND id IN (" + placeholders(count) + ")";
}

CodexSnapshot CodexThreadReader::read(Instant updatedSince,
                                      const std::set<std::string>& alsoIDs) const {
  const auto floor = floorMillis(updatedSince);
  if (!floor) return CodexSnapshot::unreadable();
  auto opening = CodexDatabase::open(*files_, databasePath(), busyTimeoutMillis);
  // Missing must be told apart before the next test, which reports every other opening without a
  // database as unreadable.
  if (opening.outcome == CodexDatabase::Outcome::missing) return CodexSnapshot::missing();
  if (!opening.database) return CodexSnapshot::unreadable();
  const CodexDatabase& database = *opening.database;

  const auto columns = database.threadColumns();
  if (!columns) return CodexSnapshot::unreadable();
  // The smallest ids: a set is already in ascending order.
  std::vector<std::string> extra;
  for (const auto& id : alsoIDs) {
    if (extra.size() == extraIDLimit) break;
    extra.push_back(id);
  }
  const auto query = threadQuery(*columns, extra.size());
  if (!query) return CodexSnapshot::unreadable();
  auto statement = SQLiteStatement::prepare(database.handle(), *query);
  if (!statement || !statement->bind(1, *floor)) return CodexSnapshot::unreadable();
  // SQLite counts parameters from 1 and the floor holds that place, so extra[0] goes to 2.
  for (std::size_t index = 0; index < extra.size(); ++index) {
    if (!statement->bind(static_cast<int>(index) + 2, extra[index]))
      return CodexSnapshot::unreadable();
  }

  std::vector<CodexThread> threads;
  int result = SQLITE_ROW;
  while ((result = statement->step()) == SQLITE_ROW) {
    if (auto thread = threadOf(*statement)) threads.push_back(std::move(*thread));
  }
  // The loop also ends on an error, for instance a busy database. The rows gathered so far are
  // then discarded, since a short list would look complete.
  if (result != SQLITE_DONE) return CodexSnapshot::unreadable();
  return CodexSnapshot::of(std::move(threads));
}

std::optional<std::set<std::string>> CodexThreadReader::liveIDs(
    const std::vector<std::string>& among) const {
  auto opening = CodexDatabase::open(*files_, databasePath(), busyTimeoutMillis);
  if (!opening.database) return std::nullopt;
  const CodexDatabase& database = *opening.database;
  const auto columns = database.threadColumns();
  if (!columns || !columns->contains("id") || !columns->contains("archived")) return std::nullopt;

  std::set<std::string> live;
  // 1,200 ids run as batches of 500, 500 and 200. An empty list runs no query and gives an empty
  // set, provided the database opened and has both columns.
  for (std::size_t start = 0; start < among.size(); start += liveBatchSize) {
    const std::span batch(among.data() + start, std::min(liveBatchSize, among.size() - start));
    auto statement = SQLiteStatement::prepare(database.handle(), liveQuery(batch.size()));
    if (!statement) return std::nullopt;
    for (std::size_t index = 0; index < batch.size(); ++index) {
      if (!statement->bind(static_cast<int>(index) + 1, batch[index])) return std::nullopt;
    }
    int result = SQLITE_ROW;
    while ((result = statement->step()) == SQLITE_ROW) {
      if (auto id = statement->text(0)) live.insert(std::move(*id));
    }
    // One failed batch voids the answer, because its ids would otherwise look archived or deleted.
    if (result != SQLITE_DONE) return std::nullopt;
  }
  return live;
}
