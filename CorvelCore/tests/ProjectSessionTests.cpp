/*
 * Covers finding project-thread session ids on disk and caching them. ProjectSessionReader walks a
 * root two folder levels deep, reads small local_*.json stubs in those leaf folders and returns
 * the ids marked as project threads. ProjectSessionIndex sits on top and repeats the scan when a
 * leaf folder changes, or when an id it has not met is asked about and its interval has passed.
 * The tests use a real temporary tree and pass times in by hand, so nothing sleeps.
 */
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Claude/ProjectSessionIndex.h"
#include "Claude/ProjectSessionReader.h"
#include "FailingFileSystem.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Ids = std::set<std::string>;

// child is pasted in as raw JSON, so it must be a JSON value such as true, not quoted text.
std::string stub(const std::string& id, const std::string& child = "true") {
  return R"({"cliSessionId":")" + id + R"(","remoteControlSpawn":{"projectThreadChild":)" + child +
         R"(},"title":"Project thread"})";
}

class ProjectSessionTest : public ::testing::Test {
 protected:
  // The root exists from the start; root and temp are already initialised when this body runs.
  ProjectSessionTest() { fs::create_directories(root); }

  void writeSession(const std::string& relative, const std::string& contents) {
    const auto path = fs::path(root) / relative;
    fs::create_directories(path.parent_path());
    writeFile(path, contents);
  }
  ProjectSessionReader reader() { return ProjectSessionReader(root, files); }

  TempDir temp;
  std::string root = temp / "claude-code-sessions";
  FailingFileSystem files;
};

// Leaf folders have the form root/x/y. Stubs at the root, one level down or three levels down are
// well formed here and still ignored, so id-c, id-d and id-e must not appear.
TEST_F(ProjectSessionTest, FindsProjectThreadIdsExactlyTwoLevelsDown) {
  writeSession("acct/org/local_a.json", stub("id-a"));
  writeSession("acct/org2/local_b.json", stub("id-b"));
  writeSession("acct/local_c.json", stub("id-c"));
  writeSession("local_d.json", stub("id-d"));
  writeSession("acct/org/deeper/local_e.json", stub("id-e"));
  EXPECT_EQ(reader().scan(), (Ids{"id-a", "id-b"}));
}

TEST_F(ProjectSessionTest, TakesOnlyRegularLocalJsonFiles) {
  writeSession("a/b/remote_a.json", stub("remote"));
  writeSession("a/b/local_a.JSON", stub("capitals"));
  writeSession("a/b/local_a.json.tmp", stub("temporary"));
  // Writing a file below it makes local_dir.json a folder, whose name matches but which is not a
  // regular file.
  writeSession("a/b/local_dir.json/x", "");
  // The link's target is a valid stub kept one level up, where the scan does not pick it up
  // itself. If links were followed, "linked" would appear in the result.
  writeSession("a/target.json", stub("linked"));
  fs::create_symlink(fs::path(root) / "a/target.json", fs::path(root) / "a/b/local_link.json");
  writeSession("a/b/local_ok.json", stub("ok"));
  EXPECT_EQ(reader().scan(), Ids{"ok"});
}

// An id counts when it is a non-empty string and the flag is the JSON value true; "true" and 1 do
// not. Unknown keys are ignored, while a top-level array or a missing closing brace rejects the
// file without an error.
TEST_F(ProjectSessionTest, TheStubIsDecodedStrictlyWithNullAsAbsent) {
  const struct {
    const char* contents;
    bool added;
  } cases[] = {
      {R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":true}})", true},
      {R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":false}})", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":{}})", false},
      {R"({"cliSessionId":"x"})", false},
      {R"({"cliSessionId":"","remoteControlSpawn":{"projectThreadChild":true}})", false},
      {R"({"remoteControlSpawn":{"projectThreadChild":true}})", false},
      {R"({"cliSessionId":null,"remoteControlSpawn":{"projectThreadChild":true}})", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":"true"}})", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":1}})", false},
      {R"({"cliSessionId":7,"remoteControlSpawn":{"projectThreadChild":true}})", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":[true]})", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":null})", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":null}})", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":true},"other":5})", true},
      {R"([{"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":true}}])", false},
      {R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":true})", false},
  };
  for (const auto& c : cases) {
    // The same file is overwritten each time and read by a new reader, so no case sees the result
    // of an earlier one.
    writeSession("a/b/local_s.json", c.contents);
    EXPECT_EQ(reader().scan(), c.added ? Ids{"x"} : Ids{}) << c.contents;
  }
}

TEST_F(ProjectSessionTest, AFileOfMoreThanOneMebibyteIsNotRead) {
  const auto padded = [](std::size_t size) {
    const std::string head =
        R"({"cliSessionId":"x","remoteControlSpawn":{"projectThreadChild":true},"pad":")";
    // The padding fills what the head and the two closing characters leave over, so the file has
    // exactly the requested size and remains valid JSON.
    return head + std::string(size - head.size() - 2, 'p') + "\"}";
  };
  // 1,048,576 bytes is 1024 × 1024 and is still accepted; one byte more and the file is skipped.
  writeSession("a/b/local_s.json", padded(1'048'576));
  EXPECT_EQ(reader().scan(), Ids{"x"});
  writeSession("a/b/local_s.json", padded(1'048'577));
  EXPECT_EQ(reader().scan(), Ids{});
}

TEST_F(ProjectSessionTest, AMissingRootGivesNothing) {
  EXPECT_EQ(ProjectSessionReader(temp / "absent").scan(), Ids{});
  EXPECT_TRUE(ProjectSessionReader(temp / "absent").leafDirectories().empty());
}

TEST_F(ProjectSessionTest, LeavesCarryTheirModificationTimeOrNoneWhenUnreadable) {
  writeSession("a/b/local_s.json", stub("x"));
  // An empty leaf is listed too, so a stub that appears in it later can be noticed as a change.
  fs::create_directories(fs::path(root) / "a/c");
  const auto leaves = reader().leafDirectories();
  ASSERT_EQ(leaves.size(), 2u);
  EXPECT_TRUE(leaves.at(root + "/a/b").has_value());
  // A leaf whose time cannot be read stays in the map without a time instead of vanishing from it.
  files.fail(FileSystem::Call::stat, EIO);
  const auto unreadable = reader().leafDirectories();
  EXPECT_EQ(unreadable.at(root + "/a/b"), std::nullopt);
}

TEST_F(ProjectSessionTest, TheIndexScansOnceForUnchangedFoldersAndKnownIds) {
  writeSession("a/b/local_s.json", stub("x"));
  ProjectSessionIndex index(reader(), 10);
  const Instant start(1'700'000'000);
  EXPECT_EQ(index.projectIDs({"x", "y"}, start), Ids{"x"});
  EXPECT_EQ(index.projectIDs({"x", "y"}, start + 100), Ids{"x"});
  // The answer is the whole set found by the scan, not its overlap with the ids passed in: asking
  // about y alone still returns x. Here y counts as known since the first scan, although no stub
  // names it.
  EXPECT_EQ(index.projectIDs({"y"}, start + 200), Ids{"x"});
  EXPECT_EQ(index.scanCount(), 1);
}

TEST_F(ProjectSessionTest, ANewKnownIdRescansOnlyAfterTheInterval) {
  writeSession("a/b/local_s.json", stub("x"));
  ProjectSessionIndex index(reader(), 10);
  const Instant start(1'700'000'000);
  index.projectIDs({"x"}, start);
  writeSession("elsewhere/local_t.json", stub("new"));  // changes no leaf
  // After 9.9 seconds the 10-second interval has not passed, so the unfamiliar id does not cause a
  // scan yet. At exactly 10 it does.
  EXPECT_EQ(index.projectIDs({"x", "new"}, start + 9.9), Ids{"x"});
  EXPECT_EQ(index.scanCount(), 1);
  EXPECT_EQ(index.projectIDs({"x", "new"}, start + 10), Ids{"x"});
  EXPECT_EQ(index.scanCount(), 2);
  // Known since that scan: no further scans however long it waits.
  EXPECT_EQ(index.projectIDs({"x", "new"}, start + 100), Ids{"x"});
  EXPECT_EQ(index.scanCount(), 2);
}

TEST_F(ProjectSessionTest, AChangedLeafRescansAtOnce) {
  writeSession("a/b/local_s.json", stub("x"));
  ProjectSessionIndex index(reader(), 10);
  const Instant start(1'700'000'000);
  index.projectIDs({}, start);
  writeSession("a/b/local_t.json", stub("y"));
  const auto leaf = fs::path(root) / "a/b";
  // Moves the folder's time forward by a full second, so the change shows even if both writes
  // landed within one tick of the file system's clock.
  fs::last_write_time(leaf, fs::last_write_time(leaf) + std::chrono::seconds(1));
  // One second is well inside the interval, so it is the changed leaf that brings on this scan.
  EXPECT_EQ(index.projectIDs({}, start + 1), (Ids{"x", "y"}));
  EXPECT_EQ(index.scanCount(), 2);

  writeSession("a/c/local_u.json", stub("z"));  // a new leaf
  EXPECT_EQ(index.projectIDs({}, start + 2), (Ids{"x", "y", "z"}));
  // A leaf that disappears is a change as well. It causes the fourth scan, and the ids found there
  // are forgotten.
  fs::remove_all(fs::path(root) / "a/b");
  EXPECT_EQ(index.projectIDs({}, start + 3), Ids{"z"});
  EXPECT_EQ(index.scanCount(), 4);
}

}  // namespace
