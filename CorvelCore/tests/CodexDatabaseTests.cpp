/*
 * Checks how Codex's database is opened: the URI built from a path, and then real reads through
 * CodexThreadReader with an observer recording the connections. Reads must be read-only, leave no
 * new file in the folder, see rows that are still in a write-ahead log, and close their connection
 * even when the file is no database.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Codex/CodexDatabase.h"
#include "Codex/CodexThreadReader.h"
#include "FileText.h"
#include "SQLiteObserver.h"
#include "TempDir.h"
#include "TestDatabase.h"

namespace {

namespace fs = std::filesystem;

// The flag chooses between the two ways of opening that the later tests see in use: immutable=1
// when there is no write-ahead log, readonly_shm=1 when there is one. SQLite ignores the log of an
// immutable database, so the first form would miss rows kept there.
TEST(CodexDatabase, UriReadsOnlyAndLeavesCodexFilesAlone) {
  EXPECT_EQ(CodexDatabase::uri("/home/u/.codex/state_5.sqlite", false),
            "file:/home/u/.codex/state_5.sqlite?mode=ro&immutable=1");
  EXPECT_EQ(CodexDatabase::uri("/home/u/.codex/state_5.sqlite", true),
            "file:/home/u/.codex/state_5.sqlite?mode=ro&readonly_shm=1");
}

// Left as they are, ? would begin the query, # the fragment and % an escape, and SQLite would open
// another path. Other text is escaped byte by byte in UTF-8, so the two Hangul letters become six
// escapes.
TEST(CodexDatabase, PercentEncodingOfPaths) {
  const struct {
    std::string path;
    std::string encoded;
  } cases[] = {
      {"/a/b-c_d.e~f", "/a/b-c_d.e~f"},
      {"/q?x#y%z", "/q%3Fx%23y%25z"},
      {"/with space", "/with%20space"},
      {"/한글", "/%ED%95%9C%EA%B8%80"},
      {"/keep!$&'()*+,;=:@", "/keep!$&'()*+,;=:@"},
      {"/quote\"<>\\^`{|}[]", "/quote%22%3C%3E%5C%5E%60%7B%7C%7D%5B%5D"},
      {std::string("/ctl\x01\x7f", 6), "/ctl%01%7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodexDatabase::percentEncoded(c.path), c.encoded) << c.path;
  // A path with a NUL byte gets no URI at all, since a C string would end there and name /a
  // instead.
  EXPECT_FALSE(CodexDatabase::uri(std::string("/a\0b", 4), false));
}

struct CodexDatabaseOpening : ::testing::Test {
  TempDir home;

  // The connection closes on return, so the file is complete and has no writer when a test goes
  // on.
  static void makeThreads(const std::string& path) {
    TestDatabase db(path);
    db.execute(
        "CREATE TABLE threads (id TEXT PRIMARY KEY, source TEXT, archived INTEGER, cwd TEXT, "
        "updated_at_ms INTEGER);"
        "INSERT INTO threads VALUES ('t1', 'cli', 0, '/w', 1700000000000);");
  }
};

TEST_F(CodexDatabaseOpening, AFolderNamedWithUriCharactersAndHangulOpens) {
  const fs::path codexDir = home.path() / "a?b#c%d e 코덱스";
  fs::create_directories(codexDir);
  makeThreads((codexDir / "state_5.sqlite").string());
  SQLiteObserver observer;
  const auto snapshot = CodexThreadReader(codexDir.string()).read(Instant(0), {});
  ASSERT_EQ(snapshot.kind, CodexSnapshot::Kind::threads);
  ASSERT_EQ(snapshot.threads.size(), 1u);
  EXPECT_EQ(snapshot.threads[0].id, "t1");
  ASSERT_EQ(observer.connections.size(), 1u);
  // SQLite reports the name after decoding, so equality shows that the escapes led back to the
  // real folder.
  EXPECT_EQ(observer.connections[0].filename, (codexDir / "state_5.sqlite").string());
  EXPECT_TRUE(observer.connections[0].readOnly);
  EXPECT_EQ(observer.connections[0].uriParameters,
            (std::map<std::string, std::string>{{"mode", "ro"}, {"immutable", "1"}}));
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

TEST_F(CodexDatabaseOpening, ReadingCreatesNoFileBesideTheDatabase) {
  makeThreads(home / "state_5.sqlite");
  // Counts the entries of the folder; a journal, log or shared memory file left by a read would
  // raise the number.
  const auto before = std::distance(fs::directory_iterator(home.path()), fs::directory_iterator());
  const CodexThreadReader reader(home.path().string());
  EXPECT_EQ(reader.read(Instant(0), {"t1"}).kind, CodexSnapshot::Kind::threads);
  EXPECT_TRUE(reader.liveIDs({"t1"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), fs::directory_iterator()), before);
}

TEST_F(CodexDatabaseOpening, AWriterInWriteAheadModeIsReadThroughItsLog) {
  makeThreads(home / "state_5.sqlite");
  // Must outlive the read: closing the last connection would move t2 into the main file and delete
  // the log.
  TestDatabase writer(home / "state_5.sqlite");
  writer.useWriteAheadLog();
  // Kept in the log only: a reader that ignored the log would not see it.
  writer.execute("INSERT INTO threads VALUES ('t2', 'cli', 0, '/w', 1700000001000);");
  ASSERT_TRUE(fs::exists(home / "state_5.sqlite-wal"));

  SQLiteObserver observer;
  const auto snapshot = CodexThreadReader(home.path().string()).read(Instant(0), {});
  ASSERT_EQ(snapshot.kind, CodexSnapshot::Kind::threads);
  ASSERT_EQ(snapshot.threads.size(), 2u);
  // t2 was updated one second after t1 and so comes first.
  EXPECT_EQ(snapshot.threads[0].id, "t2");
  ASSERT_EQ(observer.connections.size(), 1u);
  EXPECT_EQ(observer.connections[0].uriParameters,
            (std::map<std::string, std::string>{{"mode", "ro"}, {"readonly_shm", "1"}}));
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

TEST_F(CodexDatabaseOpening, AFileThatIsNoDatabaseIsUnreadableAndClosed) {
  // SQLite looks at the header only when it first needs the file, so opening can succeed and the
  // failure come later, with a connection that still has to be closed.
  writeFile(home / "state_5.sqlite", std::string(4096, 'x'));
  SQLiteObserver observer;
  const CodexThreadReader reader(home.path().string());
  EXPECT_EQ(reader.read(Instant(0), {}).kind, CodexSnapshot::Kind::unreadable);
  EXPECT_FALSE(reader.liveIDs({"t1"}));
  EXPECT_TRUE(observer.everyConnectionClosedClean());
}

}  // namespace
