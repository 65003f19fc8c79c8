/*
 * Writes small SQLite databases where the thread reader expects its own, then checks the rows it
 * returns and the SQL it runs. A read first chooses its query from the columns the table has, then
 * binds a time floor and a limited set of extra ids, and gives either threads or a missing or
 * unreadable state. Live ids are looked up in batches and are given up altogether if one batch
 * fails. The observer is created after the database is built, so that it records the reader's
 * statements and not the setup.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Codex/CodexThreadReader.h"
#include "SQLiteObserver.h"
#include "TempDir.h"
#include "TestDatabase.h"

namespace {

// The inserts below name no columns and rely on this order, so a change here must be carried into
// them too. SQLite lets a TEXT primary key hold NULL, which the test for rows without an id
// depends on.
constexpr const char* fullTable =
    "CREATE TABLE threads (id TEXT PRIMARY KEY, source TEXT, archived INTEGER, cwd TEXT, "
    "updated_at_ms INTEGER, updated_at INTEGER, name TEXT, title TEXT, originator TEXT, "
    "rollout_path TEXT);";

// The folder is declared before the reader because the reader's initialiser uses its path. No
// database exists until `build` runs, and the missing-file test depends on that.
struct ThreadDatabase : ::testing::Test {
  TempDir codexDir;
  CodexThreadReader reader{codexDir.path().string()};

  std::string path() const { return reader.databasePath(); }

  void build(const std::string& sql) {
    // The database object goes out of scope when this returns, before the reader opens the same
    // file.
    TestDatabase db(path());
    db.execute(sql);
  }

  // The default floor is the epoch, low enough to let through the rows of tests that are not about
  // time.
  CodexSnapshot read(Instant since = Instant(0), const std::set<std::string>& also = {}) const {
    return reader.read(since, also);
  }

  // Keeps the order of the snapshot, so comparing the result checks sorting as well as membership.
  static std::vector<std::string> ids(const CodexSnapshot& snapshot) {
    std::vector<std::string> result;
    for (const auto& thread : snapshot.threads) result.push_back(thread.id);
    return result;
  }
};

TEST_F(ThreadDatabase, AMissingFileIsMissing) {
  EXPECT_EQ(read(), CodexSnapshot::missing());
  // Even an empty question has no answer without a database. An empty set would instead mean that
  // the lookup worked and found nothing.
  EXPECT_FALSE(reader.liveIDs({}));
  EXPECT_FALSE(reader.liveIDs({"t1"}));
}

TEST_F(ThreadDatabase, MapsEveryColumn) {
  // The first row has milliseconds, 1700000000123, which become 1700000000.123 seconds. The second
  // has no milliseconds and falls back to the column in seconds; it also shows that a NULL folder
  // becomes an empty string while a NULL name stays absent.
  build(std::string(fullTable) +
        "INSERT INTO threads VALUES ('t1', 'cli', 0, '/w/one', 1700000000123, NULL, 'Fix it', "
        "'A title', 'codex_cli_rs', '/r/one.jsonl');"
        "INSERT INTO threads VALUES ('t2', 'vscode', 0, NULL, NULL, 1700000000, NULL, NULL, "
        "NULL, NULL);");
  const auto snapshot = read();
  ASSERT_EQ(snapshot.kind, CodexSnapshot::Kind::threads);
  ASSERT_EQ(snapshot.threads.size(), 2u);
  EXPECT_EQ(snapshot.threads[0], (CodexThread{.id = "t1",
                                              .name = "Fix it",
                                              .cwd = "/w/one",
                                              .surface = CodexSurface::terminal,
                                              .updatedAt = Instant(1700000000.123),
                                              .rolloutPath = "/r/one.jsonl"}));
  EXPECT_EQ(snapshot.threads[1], (CodexThread{.id = "t2",
                                              .name = std::nullopt,
                                              .cwd = "",
                                              .surface = CodexSurface::ide,
                                              .updatedAt = Instant(1700000000),
                                              .rolloutPath = std::nullopt}));
}

// The size of the number tells the units apart: 1700000000 is below the bound of 1000000000000 and
// is multiplied by 1000, while 1700000000000 is above it and is kept. The two rows then tie in the
// sort, so the checks are written to hold in either order.
TEST_F(ThreadDatabase, SecondsAndMillisecondsInUpdatedAtMapAlike) {
  build(
      "CREATE TABLE threads (id TEXT, source TEXT, archived INTEGER, cwd TEXT, updated_at "
      "INTEGER);"
      "INSERT INTO threads VALUES ('s', 'cli', 0, '/w', 1700000000);"
      "INSERT INTO threads VALUES ('ms', 'cli', 0, '/w', 1700000000000);");
  const auto snapshot = read();
  ASSERT_EQ(snapshot.threads.size(), 2u);
  EXPECT_EQ(snapshot.threads[0].updatedAt, Instant(1700000000));
  EXPECT_EQ(snapshot.threads[1].updatedAt, Instant(1700000000));
}

TEST_F(ThreadDatabase, WithoutOptionalColumnsEveryEditorThreadIsIdeAndUnnamed) {
  build(
      "CREATE TABLE threads (id TEXT, source TEXT, archived INTEGER, cwd TEXT, updated_at_ms "
      "INTEGER);"
      "INSERT INTO threads VALUES ('a', 'vscode', 0, '/w', 2000);"
      "INSERT INTO threads VALUES ('b', 'vscode', 0, '/w', 1000);");
  SQLiteObserver observer;
  const auto snapshot = read();
  ASSERT_EQ(ids(snapshot), (std::vector<std::string>{"a", "b"}));
  for (const auto& thread : snapshot.threads) {
    EXPECT_EQ(thread.surface, CodexSurface::ide);
    EXPECT_FALSE(thread.name);
    EXPECT_FALSE(thread.rolloutPath);
  }
  ASSERT_EQ(observer.statements.size(), 2u);
  // Absent columns are replaced by NULL so that the eight results keep their positions. The
  // originator filter then compares an empty string with the SDK's name, which is true for every
  // row, so no thread is lost.
  EXPECT_EQ(observer.statements[1].sql,
            "SELECT id, source, cwd, updated_at_ms AS updated, NULL, NULL, NULL, NULL FROM "
            "threads WHERE archived = 0 AND source IN ('cli','vscode') AND COALESCE(NULL,'') <> "
            "'codex_sdk_ts' AND (updated >= ?) ORDER BY updated DESC LIMIT 200");
}

// The second argument is the number of extra ids and sets how many placeholders follow the time
// floor. With none, the OR part is left out. The floor is compared with the alias `updated`, which
// SQLite accepts in a WHERE clause though standard SQL does not.
TEST_F(ThreadDatabase, QueryTextForEachSetOfColumns) {
  const std::set<std::string> base{"id", "source", "archived", "cwd"};
  auto with = [&](std::initializer_list<const char*> more) {
    auto columns = base;
    for (const char* column : more) columns.insert(column);
    return columns;
  };
  // The comparison is strict, so a value of exactly 1000000000000 would still be taken as seconds.
  const std::string seconds =
      "(CASE WHEN updated_at > 1000000000000 THEN updated_at ELSE updated_at * 1000 END)";
  EXPECT_EQ(
      CodexThreadReader::threadQuery(
          with({"updated_at_ms", "updated_at", "name", "title", "originator", "rollout_path"}), 2),
      "SELECT id, source, cwd, COALESCE(updated_at_ms, " + seconds +
          ") AS updated, name, title, originator, rollout_path FROM threads WHERE "
          "archived = 0 AND source IN ('cli','vscode') AND COALESCE(originator,'') <> "
          "'codex_sdk_ts' AND (updated >= ? OR id IN (?,?)) ORDER BY updated DESC LIMIT "
          "200");
  EXPECT_EQ(CodexThreadReader::threadQuery(with({"updated_at", "title"}), 0),
            "SELECT id, source, cwd, " + seconds +
                " AS updated, NULL, title, NULL, NULL FROM threads WHERE archived = 0 AND source "
                "IN ('cli','vscode') AND COALESCE(NULL,'') <> 'codex_sdk_ts' AND (updated >= ?) "
                "ORDER BY updated DESC LIMIT 200");
  EXPECT_FALSE(CodexThreadReader::threadQuery(base, 0));  // no update column
  // An update column is present in each round, so the one erased column is the sole reason for
  // having no query.
  for (const char* required : {"id", "source", "archived", "cwd"}) {
    auto columns = with({"updated_at_ms"});
    columns.erase(required);
    EXPECT_FALSE(CodexThreadReader::threadQuery(columns, 0)) << required;
  }
  EXPECT_EQ(CodexThreadReader::liveQuery(3),
            "SELECT id FROM threads WHERE archived = 0 AND id IN (?,?,?)");
}

// Blankness decides which text is used, but the chosen text is not trimmed. In the first row a
// name of spaces, a tab and a line feed gives way to the title, whose outer spaces survive.
TEST_F(ThreadDatabase, NamesComeFromTheNameElseTheTitleAsStored) {
  build(std::string(fullTable) +
        "INSERT INTO threads VALUES ('a', 'cli', 0, '/w', 5, NULL, ' \t\n ', '  Two words  ', "
        "NULL, NULL);"
        "INSERT INTO threads VALUES ('b', 'cli', 0, '/w', 4, NULL, ' Named ', 'Title', NULL, "
        "NULL);"
        "INSERT INTO threads VALUES ('c', 'cli', 0, '/w', 3, NULL, '', '\u3000', NULL, NULL);");
  const auto snapshot = read();
  ASSERT_EQ(snapshot.threads.size(), 3u);
  EXPECT_EQ(snapshot.threads[0].name, "  Two words  ");
  EXPECT_EQ(snapshot.threads[1].name, " Named ");
  EXPECT_EQ(snapshot.threads[2].name, std::nullopt);  // an ideographic space is blank too
}

// The falling times 9 to 2 fix the order of the rows, so they can be matched with `expected` by
// index. A "cli" source is a terminal whatever its originator; for "vscode" the originator
// decides, with the editor as the fallback. The last row differs from the desktop name by one
// letter's case and so gets that fallback.
TEST_F(ThreadDatabase, SurfaceBySourceAndOriginator) {
  build(std::string(fullTable) +
        "INSERT INTO threads VALUES ('cli-any', 'cli', 0, '/w', 9, NULL, NULL, NULL, 'Codex "
        "Desktop', NULL);"
        "INSERT INTO threads VALUES ('desktop', 'vscode', 0, '/w', 8, NULL, NULL, NULL, 'Codex "
        "Desktop', NULL);"
        "INSERT INTO threads VALUES ('tui', 'vscode', 0, '/w', 7, NULL, NULL, NULL, 'codex-tui', "
        "NULL);"
        "INSERT INTO threads VALUES ('editor', 'vscode', 0, '/w', 6, NULL, NULL, NULL, "
        "'codex_vscode', NULL);"
        "INSERT INTO threads VALUES ('none', 'vscode', 0, '/w', 5, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO threads VALUES ('sdk', 'vscode', 0, '/w', 4, NULL, NULL, NULL, "
        "'codex_sdk_ts', NULL);"
        "INSERT INTO threads VALUES ('exec', 'exec', 0, '/w', 3, NULL, NULL, NULL, 'codex_exec', "
        "NULL);"
        "INSERT INTO threads VALUES ('near', 'vscode', 0, '/w', 2, NULL, NULL, NULL, 'Codex "
        "desktop', NULL);");
  const auto snapshot = read();
  // The "sdk" row is dropped for its originator and the "exec" row for its source, which is
  // neither of the two accepted.
  ASSERT_EQ(ids(snapshot),
            (std::vector<std::string>{"cli-any", "desktop", "tui", "editor", "none", "near"}));
  const CodexSurface expected[] = {CodexSurface::terminal, CodexSurface::app,
                                   CodexSurface::terminal, CodexSurface::ide,
                                   CodexSurface::ide,      CodexSurface::ide};
  for (std::size_t index = 0; index < snapshot.threads.size(); ++index)
    EXPECT_EQ(snapshot.threads[index].surface, expected[index]) << snapshot.threads[index].id;
}

// The two rows are lost at different stages. NULL never satisfies IN, so SQL removes the one
// without a source; the one without an id meets every condition of the query and has to be skipped
// while rows are read.
TEST_F(ThreadDatabase, RowsWithoutIdOrSourceAreSkipped) {
  build(std::string(fullTable) +
        "INSERT INTO threads VALUES (NULL, 'cli', 0, '/w', 3, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO threads VALUES ('kept', 'cli', 0, '/w', 2, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO threads VALUES ('nosource', NULL, 0, '/w', 1, NULL, NULL, NULL, NULL, NULL);");
  EXPECT_EQ(ids(read()), (std::vector<std::string>{"kept"}));
}

TEST_F(ThreadDatabase, TheFloorIsWholeMillisecondsAndArchivedOrSdkThreadsNeverCome) {
  build(std::string(fullTable) +
        "INSERT INTO threads VALUES ('at', 'cli', 0, '/w', 1700000000000, NULL, NULL, NULL, "
        "NULL, NULL);"
        "INSERT INTO threads VALUES ('before', 'cli', 0, '/w', 1699999999999, NULL, NULL, NULL, "
        "NULL, NULL);"
        "INSERT INTO threads VALUES ('archived', 'cli', 1, '/w', 1800000000000, NULL, NULL, "
        "NULL, NULL, NULL);"
        "INSERT INTO threads VALUES ('sdk', 'cli', 0, '/w', 1800000000000, NULL, NULL, NULL, "
        "'codex_sdk_ts', NULL);");
  SQLiteObserver observer;
  // The floor is 1700000000000.9 milliseconds and is cut to 1700000000000. Rounding it up would
  // lose the row that lies exactly on it. Asking for the archived and SDK threads by id does not
  // bring them back, because the id list is an alternative to the floor alone.
  EXPECT_EQ(ids(read(Instant(1700000000.0009), {"archived", "sdk"})),
            (std::vector<std::string>{"at"}));
  ASSERT_EQ(observer.statements.size(), 2u);
  EXPECT_NE(observer.statements[1].expanded.find(
                "(updated >= 1700000000000 OR id IN ('archived','sdk'))"),
            std::string::npos)
      << observer.statements[1].expanded;
}

TEST_F(ThreadDatabase, OnlyTheHundredSmallestExtraIdsAreBound) {
  std::string sql = fullTable;
  std::set<std::string> also;
  for (int index = 0; index < 150; ++index) {
    char id[8];
    // Ids are inserted from x149 down to x000, so taking the first hundred rows of the table would
    // give a different set from the hundred smallest ids.
    std::snprintf(id, sizeof id, "x%03d", 149 - index);
    also.insert(id);
    sql += "INSERT INTO threads VALUES ('" + std::string(id) +
           "', 'cli', 0, '/w', 1000, NULL, NULL, NULL, NULL, NULL);";
  }
  build(sql);
  SQLiteObserver observer;
  // The floor is 1000000000000 milliseconds and the rows are at 1000, so they can come back only
  // through their ids.
  const auto snapshot = read(Instant(1e9), also);
  ASSERT_EQ(snapshot.threads.size(), 100u);
  std::set<std::string> returned;
  for (const auto& thread : snapshot.threads) returned.insert(thread.id);
  EXPECT_EQ(*returned.begin(), "x000");
  EXPECT_EQ(*returned.rbegin(), "x099");
  ASSERT_EQ(observer.statements.size(), 2u);
  // One parameter for the floor and one for each of the hundred ids.
  EXPECT_EQ(observer.statements[1].parameters, 101);
  EXPECT_NE(observer.statements[1].expanded.find("IN ('x000','x001','x002',"), std::string::npos);
}

TEST_F(ThreadDatabase, AtMostTwoHundredRowsNewestFirst) {
  std::string sql = fullTable;
  for (int index = 0; index < 250; ++index) {
    // Rows go in oldest first, so insertion order cannot pass for the sorted one. Counting 200
    // down from t249 ends at t50.
    sql += "INSERT INTO threads VALUES ('t" + std::to_string(index) + "', 'cli', 0, '/w', " +
           std::to_string(1000 + index) + ", NULL, NULL, NULL, NULL, NULL);";
  }
  build(sql);
  const auto snapshot = read();
  ASSERT_EQ(snapshot.threads.size(), 200u);
  EXPECT_EQ(snapshot.threads.front().id, "t249");
  EXPECT_EQ(snapshot.threads.back().id, "t50");
}

// The schemas lack, in turn, the table itself, a column with the update time, and the archived
// column. The file exists in all three cases, so the answer is unreadable and not missing.
TEST_F(ThreadDatabase, TablesThatCannotBeQueriedAreUnreadable) {
  const char* schemas[] = {
      "CREATE TABLE other (id TEXT);",
      "CREATE TABLE threads (id TEXT, source TEXT, archived INTEGER, cwd TEXT);",
      "CREATE TABLE threads (id TEXT, source TEXT, cwd TEXT, updated_at INTEGER);",
  };
  for (const char* schema : schemas) {
    // Without this the third schema would try to create a table that the second had already left
    // in the file. On the first round there is nothing to remove, which is not an error.
    std::filesystem::remove(path());
    build(schema);
    EXPECT_EQ(read(), CodexSnapshot::unreadable()) << schema;
  }
}

TEST_F(ThreadDatabase, AStepThatFailsDropsTheRowsAlreadyRead) {
  build(std::string(fullTable) +
        "INSERT INTO threads VALUES ('a', 'cli', 0, '/w', 2, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO threads VALUES ('b', 'cli', 0, '/w', 1, NULL, NULL, NULL, NULL, NULL);");
  SQLiteObserver observer;
  observer.interrupt = [](const SQLiteObserver::Statement& running, int rows) {
    // Matching on SELECT aims the interruption at the thread query. A snapshot cut short would
    // look like a complete one with fewer threads, so the row already read must not be returned.
    return running.sql.starts_with("SELECT") && rows >= 2;  // after the first row
  };
  EXPECT_EQ(read(), CodexSnapshot::unreadable());
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

TEST_F(ThreadDatabase, ADateWithoutAWholeMillisecondCountIsUnreadableWithoutOpening) {
  build(std::string(fullTable));
  SQLiteObserver observer;
  // In milliseconds 9.3e15 seconds is 9.3e18, past the 64-bit limit of about 9.22e18. Converting
  // such a double, a NaN or an infinity to an integer is undefined in C++, so the range has to be
  // checked first.
  for (const double seconds :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 9.3e15, -9.3e15}) {
    EXPECT_EQ(read(Instant(seconds)), CodexSnapshot::unreadable()) << seconds;
  }
  EXPECT_TRUE(observer.connections.empty());
  // Still inside the 64-bit range.
  EXPECT_EQ(read(Instant(-9.2e15)).kind, CodexSnapshot::Kind::threads);
}

TEST_F(ThreadDatabase, LiveIdsRunInBatchesOfFiveHundred) {
  std::string sql = fullTable;
  std::vector<std::string> among;
  for (int index = 0; index < 1200; ++index) {
    const std::string id = "t" + std::to_string(index);
    among.push_back(id);
    // Twelve of the 1200 ids have a row, so most of the ids asked about are unknown to the
    // database, and an unknown id is not an error.
    if (index % 100 == 0)
      sql += "INSERT INTO threads VALUES ('" + id + "', 'cli', " + (index == 700 ? "1" : "0") +
             ", '/w', 1, NULL, NULL, NULL, NULL, NULL);";
  }
  build(sql);
  SQLiteObserver observer;
  const auto live = reader.liveIDs(among);
  ASSERT_TRUE(live);
  EXPECT_EQ(live->size(), 11u);  // t0, t100 … t1100 but the archived t700
  EXPECT_FALSE(live->contains("t700"));
  std::vector<int> batches;
  for (const auto& statement : observer.statements) {
    if (statement.sql.starts_with("SELECT id FROM threads"))
      batches.push_back(statement.parameters);
  }
  // The last batch has as many placeholders as ids left, 1200 - 1000 = 200, and is not padded to
  // full size.
  EXPECT_EQ(batches, (std::vector<int>{500, 500, 200}));
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

// The live thread t1 belongs to the first batch, so a result made of the batches that worked would
// hold it and the check would notice. The two blocks fail the third batch at different points, and
// their scopes end one observer before the next begins.
TEST_F(ThreadDatabase, AFailureInAnyBatchGivesNothing) {
  std::vector<std::string> among;
  for (int index = 0; index < 1200; ++index) among.push_back("t" + std::to_string(index));
  build(std::string(fullTable) +
        "INSERT INTO threads VALUES ('t1', 'cli', 0, '/w', 1, NULL, NULL, NULL, NULL, NULL);");
  {
    SQLiteObserver observer;
    int selects = 0;
    // The short circuit means that `selects` counts SELECT actions and nothing else, so the third
    // batch is refused before it can run.
    observer.refuse = [&](int action) { return action == SQLITE_SELECT && ++selects == 3; };
    EXPECT_FALSE(reader.liveIDs(among));
    EXPECT_EQ(selects, 3);
    EXPECT_TRUE(observer.everyConnectionClosedClean());
  }
  {
    SQLiteObserver observer;
    observer.interrupt = [](const SQLiteObserver::Statement& running, int) {
      // Here the statement is accepted and fails while running. The batch is recognised by its 200
      // parameters, as the earlier two have 500.
      return running.parameters == 200;  // the third batch
    };
    EXPECT_FALSE(reader.liveIDs(among));
    EXPECT_EQ(observer.statements.back().parameters, 200);
  }
}

TEST_F(ThreadDatabase, LiveIdsNeedIdAndArchived) {
  build("CREATE TABLE threads (id TEXT, source TEXT); INSERT INTO threads VALUES ('t1', 'cli');");
  EXPECT_FALSE(reader.liveIDs({"t1"}));
  // The columns are checked even when there are no ids to look up, so an unsuitable table is not
  // reported as an empty set.
  EXPECT_FALSE(reader.liveIDs({}));
}

// An empty set says that the database could be read and none of the ids is live; callers can tell
// it apart from the absent result of a failure.
TEST_F(ThreadDatabase, LiveIdsOfNoIdsOnAReadableDatabaseIsEmpty) {
  build(fullTable);
  EXPECT_EQ(reader.liveIDs({}), std::set<std::string>{});
}

}  // namespace
