/*
 * Checks which thread ids CodexGoalReader reports as having an active goal that is not deferred.
 * Each test builds a small database at the path the reader itself names, then watches the read
 * through an observer. A missing file or table gives an empty set, and a read cut short gives the
 * ids it had reached.
 */
#include <string>

#include <gtest/gtest.h>

#include "Codex/CodexGoalReader.h"
#include "SQLiteObserver.h"
#include "TempDir.h"
#include "TestDatabase.h"

namespace {

struct GoalDatabase : ::testing::Test {
  // Must be declared before the reader, which is initialised from its path.
  TempDir codexDir;
  CodexGoalReader reader{codexDir.path().string()};

  void build(const std::string& sql) {
    TestDatabase db(reader.databasePath());
    db.execute(sql);
  }
};

constexpr const char* goalTables =
    "CREATE TABLE thread_goals (thread_id TEXT, status TEXT);"
    "CREATE TABLE thread_goal_continuation_deferrals (thread_id TEXT);";

// Only a passes: b is deferred, c has another status, d differs in case, and a NULL id makes NOT
// IN yield NULL, which WHERE treats as no match.
TEST_F(GoalDatabase, ActiveGoalsThatAreNotDeferred) {
  build(std::string(goalTables) +
        "INSERT INTO thread_goals VALUES ('a', 'active'), ('b', 'active'), ('c', 'done'), "
        "(NULL, 'active'), ('d', 'Active');"
        "INSERT INTO thread_goal_continuation_deferrals VALUES ('b');");
  // Created after build, so that it records the reader's statement and connection alone.
  SQLiteObserver observer;
  EXPECT_EQ(reader.activeThreadIDs(), std::set<std::string>{"a"});
  ASSERT_EQ(observer.statements.size(), 1u);
  EXPECT_EQ(observer.statements[0].sql,
            "SELECT thread_id FROM thread_goals WHERE status = 'active'\n"
            "AND thread_id NOT IN (SELECT thread_id FROM thread_goal_continuation_deferrals)");
  ASSERT_EQ(observer.connections.size(), 1u);
  EXPECT_TRUE(observer.connections[0].readOnly);
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

TEST_F(GoalDatabase, NothingToReadGivesTheEmptySet) {
  EXPECT_EQ(reader.activeThreadIDs(), std::set<std::string>{});  // no file
  build(
      "CREATE TABLE thread_goals (thread_id TEXT, status TEXT);"
      "INSERT INTO thread_goals VALUES ('a', 'active');");
  SQLiteObserver observer;
  EXPECT_EQ(reader.activeThreadIDs(), std::set<std::string>{});  // no deferrals table
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

TEST_F(GoalDatabase, AFailedStepKeepsWhatWasRead) {
  build(std::string(goalTables) +
        "INSERT INTO thread_goals VALUES ('a', 'active'), ('b', 'active'), ('c', 'active');");
  SQLiteObserver observer;
  // Stops the query at the third row; a and b, already read, must still be returned.
  observer.interrupt = [](const SQLiteObserver::Statement&, int rows) { return rows >= 3; };
  EXPECT_EQ(reader.activeThreadIDs(), (std::set<std::string>{"a", "b"}));
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

}  // namespace
