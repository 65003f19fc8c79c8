/*
 * Checks that CopyResolver::resolve reads the session id a job reports in its state.json and, if
 * it differs from the original id, moves the registry record to it. The fixture gives each test
 * its own job and support folders, and writeJob fills in the job side.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Claude/CopyResolver.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

class CopyResolverTest : public ::testing::Test {
 protected:
  void writeJob(const std::string& shortId, const std::string& sessionId) {
    std::filesystem::create_directories(jobs.path() / shortId);
    writeFile(jobs.path() / shortId / "state.json", R"({"sessionId": ")" + sessionId + R"("})");
  }

  // The folders come before the registry and the reader because members are built in this order
  // and those two use their paths.
  TempDir jobs;
  TempDir support;
  Registry registry{FileSystem::system(), support / "registry.json", [] { return Instant(9); }};
  JobsDirReader reader{jobs.path().string()};
};

TEST_F(CopyResolverTest, MovesTheRecordToTheSessionTheNewJobReports) {
  registry.upsert(SessionEntry{.id = "old", .name = "mine"});
  writeJob("bbbb2222", "new");
  EXPECT_TRUE(CopyResolver::resolve("bbbb2222", "old", reader, registry));
  const auto entries = registry.entries();
  EXPECT_EQ(entries.at("old").movedTo, "new");
  EXPECT_EQ(entries.at("new").jobShortId, "bbbb2222");
  EXPECT_EQ(entries.at("new").name, "mine");
}

// The first call finds no job folder; the second finds a job that still reports the original id.
TEST_F(CopyResolverTest, KeepsTheRecordWhenTheJobIsMissingOrKeepsTheId) {
  registry.upsert(SessionEntry{.id = "old"});
  writeJob("same0000", "old");
  EXPECT_FALSE(CopyResolver::resolve("missing0", "old", reader, registry));
  EXPECT_FALSE(CopyResolver::resolve("same0000", "old", reader, registry));
  EXPECT_EQ(registry.entries().size(), 1u);
  EXPECT_FALSE(registry.entries().at("old").movedTo);
}

// The result tells that the job has another id, not that a record was changed: no entry is
// created.
TEST_F(CopyResolverTest, AnUnknownOriginalStillCountsAsMoved) {
  writeJob("cccc3333", "new");
  EXPECT_TRUE(CopyResolver::resolve("cccc3333", "unknown", reader, registry));
  EXPECT_TRUE(registry.entries().empty());
}

}  // namespace
