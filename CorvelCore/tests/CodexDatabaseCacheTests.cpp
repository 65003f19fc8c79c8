/*
 * Runs CodexDatabaseCache against real SQLite files and checks both what it returns and whether it
 * had to open a connection for it. An unchanged, settled file must be answered from memory, while
 * a write to the log, a replaced file or a recent stamp must lead to a new read. The observer's
 * connection count tells the two apart.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Codex/CodexDatabaseCache.h"
#include "Codex/CodexGoalReader.h"
#include "Codex/CodexThreadReader.h"
#include "SQLiteObserver.h"
#include "TempDir.h"
#include "TestDatabase.h"

namespace {

constexpr const char* threadTable =
    "CREATE TABLE threads (id TEXT PRIMARY KEY, source TEXT, archived INTEGER, cwd TEXT, "
    "updated_at_ms INTEGER);";
constexpr const char* goalTables =
    "CREATE TABLE thread_goals (thread_id TEXT, status TEXT);"
    "CREATE TABLE thread_goal_continuation_deferrals (thread_id TEXT);";

// The id goes into the SQL unescaped, so it must not hold a quote. The time is in milliseconds,
// while the floors passed to the cache are in seconds.
std::string thread(const std::string& id, long long updatedMillis) {
  return "INSERT INTO threads VALUES ('" + id + "', 'cli', 0, '/w', " +
         std::to_string(updatedMillis) + ");";
}

// Long enough for every stamp taken so far to be settled.
void letSettle() { std::this_thread::sleep_for(FileStamp::settleTime * 3 / 2); }

struct DatabaseCache : ::testing::Test {
  TempDir codexDir;
  std::string dir = codexDir.path().string();
  CodexDatabaseCache cache;
  SQLiteObserver observer;

  // Keeps the order in which the cache returns the threads, so the expectations also check that
  // the latest update comes first.
  std::vector<std::string> ids(Instant since = Instant(0)) {
    std::vector<std::string> result;
    for (const auto& t : cache.threads(FileSystem::system(), dir, since, {}).threads)
      result.push_back(t.id);
    return result;
  }
};

TEST_F(DatabaseCache, AThreadWrittenThroughTheWriteAheadLogIsReadAtOnce) {
  // Stays open for the whole test: SQLite folds the log into the database and removes it when the
  // last connection closes.
  TestDatabase codex(CodexThreadReader(dir).databasePath());  // Codex, writing all along
  codex.useWriteAheadLog();
  codex.execute(std::string(threadTable) + thread("t1", 1'000));
  // Without this wait the stamps would be too young to trust, and the second read would open a
  // connection even with nothing changed.
  letSettle();
  EXPECT_EQ(ids(), (std::vector<std::string>{"t1"}));
  // Later counts are compared with this one, so connections opened earlier do not matter.
  const auto opened = observer.connections.size();
  EXPECT_EQ(ids(), (std::vector<std::string>{"t1"}));
  EXPECT_EQ(observer.connections.size(), opened) << "nothing changed: no connection";

  codex.execute(thread("t2", 2'000));
  EXPECT_EQ(ids(), (std::vector<std::string>{"t2", "t1"}));
  EXPECT_GT(observer.connections.size(), opened);
}

TEST_F(DatabaseCache, AGoalWrittenThroughTheWriteAheadLogIsReadAtOnce) {
  TestDatabase codex(CodexGoalReader(dir).databasePath());
  codex.useWriteAheadLog();
  codex.execute(std::string(goalTables) + "INSERT INTO thread_goals VALUES ('t1', 'active');");
  letSettle();
  EXPECT_EQ(cache.activeGoals(FileSystem::system(), dir), (std::set<std::string>{"t1"}));
  const auto opened = observer.connections.size();
  EXPECT_EQ(cache.activeGoals(FileSystem::system(), dir), (std::set<std::string>{"t1"}));
  EXPECT_EQ(observer.connections.size(), opened);

  // The goal's own row is untouched; the new row in the other table alone must take t1 out of the
  // answer.
  codex.execute("INSERT INTO thread_goal_continuation_deferrals VALUES ('t1');");
  EXPECT_EQ(cache.activeGoals(FileSystem::system(), dir), std::set<std::string>{});
}

TEST_F(DatabaseCache, ADatabaseReplacedOrJustWrittenIsReadAfresh) {
  {
    TestDatabase codex(CodexThreadReader(dir).databasePath());
    codex.execute(std::string(threadTable) + thread("t1", 1'000));
  }
  letSettle();
  EXPECT_EQ(ids(), (std::vector<std::string>{"t1"}));
  // A new file of the same size in its place, within the same tick as the last pass.
  const std::string path = CodexThreadReader(dir).databasePath();
  {
    TestDatabase other(path + ".new");
    other.execute(std::string(threadTable) + thread("t9", 1'000));
  }
  // Same path and same size, but another file: a cache that compared only those would still answer
  // t1.
  std::filesystem::rename(path + ".new", path);
  EXPECT_EQ(ids(), (std::vector<std::string>{"t9"}));
  const auto opened = observer.connections.size();
  // No wait comes before this read, so the same answer must cost another connection.
  EXPECT_EQ(ids(), (std::vector<std::string>{"t9"}));
  EXPECT_GT(observer.connections.size(), opened) << "an unsettled stamp proves nothing";
}

TEST_F(DatabaseCache, ARisingFloorDropsTheThreadsItPasses) {
  {
    TestDatabase codex(CodexThreadReader(dir).databasePath());
    codex.execute(std::string(threadTable) + thread("old", 1'000) + thread("new", 5'000));
  }
  letSettle();
  // Thread old was updated at 1 s and new at 5 s. Floors of 0.5 and 0.9 keep both, 2 drops old and
  // 6 drops new as well, all with the file unchanged.
  EXPECT_EQ(ids(Instant(0.5)), (std::vector<std::string>{"new", "old"}));
  EXPECT_EQ(ids(Instant(0.9)), (std::vector<std::string>{"new", "old"}));
  EXPECT_EQ(ids(Instant(2)), (std::vector<std::string>{"new"}));
  EXPECT_EQ(ids(Instant(6)), std::vector<std::string>{});
}

}  // namespace
