/*
 * Checks how a folder of jobs, one subfolder with a state.json each, becomes a snapshot keyed by
 * session id. Most tests build a real temporary folder and read it through JobsDirReader;
 * FailingFileSystem injects errors and counts calls where a result alone would not show what was
 * touched. The parse tests skip the disk and hand over JSON directly. Bad input costs at most the
 * job or the member it belongs to, while a folder that cannot be listed sets a flag on the
 * snapshot.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Claude/JobsDirReader.h"
#include "FailingFileSystem.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

// Creates the missing parents too, so an id such as "a/b" gives a nested folder.
void writeJob(const TempDir& temp, const std::string& shortId, const std::string& json) {
  fs::create_directories(temp.path() / shortId);
  writeFile(temp.path() / shortId / "state.json", json);
}

// Wraps the members in an object that already has the required sessionId "s" and parses it under
// the short id "j1". Pass members without a leading comma; an empty string adds none. The text
// must be valid JSON, since this parse throws otherwise.
std::optional<JobRecord> parsed(const std::string& members) {
  return JobsDirReader::parse(
      nlohmann::json::parse(R"({"sessionId": "s")" + (members.empty() ? "" : ", " + members) + "}"),
      "j1");
}

TEST(JobsDirReader, AMissingOrEmptyFolderGivesNoJobsAndIsNotUnlistable) {
  TempDir temp;
  fs::create_directory(temp / "jobs");
  EXPECT_EQ(JobsDirReader(temp / "absent").read(), JobsSnapshot{});
  EXPECT_EQ(JobsDirReader(temp / "jobs").read(), JobsSnapshot{});
}

TEST(JobsDirReader, AFolderThatCannotBeListedIsFlaggedWithNoJobs) {
  TempDir temp;
  writeJob(temp, "a1", R"({"sessionId": "s1"})");
  FailingFileSystem files;
  files.fail(Call::listDirectory, EIO);
  // The folder does hold a readable job, so the empty list comes from the failed listing and the
  // flag is what tells it from a folder without jobs.
  EXPECT_EQ(JobsDirReader(temp.path(), files).read(),
            (JobsSnapshot{.jobs = {}, .folderUnlistable = true}));
  // A link that points to itself cannot be resolved, which gives a listing error from the real
  // file system. It must not be taken for a missing folder.
  fs::create_symlink(temp / "loop", temp / "loop");
  EXPECT_EQ(JobsDirReader(temp / "loop").read(),
            (JobsSnapshot{.jobs = {}, .folderUnlistable = true}));
}

// Each bad entry fails for one reason: a file in place of a folder, no state file, a session id
// that is a number or absent, an array at the top, a missing closing brace, and a file just over 1
// MiB. The last is valid JSON with a session id, so its size alone rules it out.
TEST(JobsDirReader, KeepsJobFoldersWithAUsableStateFileOnly) {
  TempDir temp;
  writeJob(temp, "good", R"({"sessionId": "s1", "state": "running"})");
  writeFile(temp / "plain", R"({"sessionId": "s2"})");
  fs::create_directory(temp / "empty");
  writeJob(temp, "numeric", R"({"sessionId": 7})");
  writeJob(temp, "nosession", R"({"state": "running"})");
  writeJob(temp, "array", R"([{"sessionId": "s3"}])");
  writeJob(temp, "broken", R"({"sessionId": "s4")");
  writeJob(temp, "huge",
           R"({"sessionId": "s5", "detail": ")" + std::string(1'048'576, 'x') + "\"}");
  const auto snapshot = JobsDirReader(temp.path()).read();
  ASSERT_EQ(snapshot.jobs.size(), 1u);
  EXPECT_EQ(snapshot.jobs.at("s1").shortId, "good");
  EXPECT_EQ(snapshot.jobs.at("s1").state, JobState::running);
  EXPECT_FALSE(snapshot.folderUnlistable);
}

TEST(JobsDirReader, TheLaterFolderNameWinsForOneSession) {
  TempDir temp;
  // b2 is written before a1, so its win follows from the order of the names and not from the order
  // of creation.
  writeJob(temp, "b2", R"({"sessionId": "same", "name": "second"})");
  writeJob(temp, "a1", R"({"sessionId": "same", "name": "first"})");
  writeJob(temp, "c3", R"({"sessionId": "other"})");
  const auto snapshot = JobsDirReader(temp.path()).read();
  ASSERT_EQ(snapshot.jobs.size(), 2u);
  EXPECT_EQ(snapshot.jobs.at("same").shortId, "b2");
  EXPECT_EQ(snapshot.jobs.at("same").name, "second");
}

TEST(JobsDirReader, AJobWhoseStateFileCannotBeReadIsSkipped) {
  TempDir temp;
  writeJob(temp, "a1", R"({"sessionId": "s1"})");
  writeJob(temp, "b2", R"({"sessionId": "s2"})");
  FailingFileSystem files;
  // The error hits the file of b2 and not that of a1. The surviving s1 shows that one unreadable
  // file does not end the scan.
  files.fail(Call::open, EACCES, 1);
  const auto snapshot = JobsDirReader(temp.path(), files).read();
  ASSERT_EQ(snapshot.jobs.size(), 1u);
  EXPECT_TRUE(snapshot.jobs.contains("s1"));
}

TEST(JobsDirReaderShortId, ReadsOneJobDirectlyWithoutListing) {
  TempDir temp;
  writeJob(temp, "a1b2", R"({"sessionId": "s1"})");
  FailingFileSystem files;
  // Listing is set to fail, so a read that went through the folder list could not find the job.
  files.fail(Call::listDirectory, EIO);
  const auto record = JobsDirReader(temp.path(), files).read("a1b2");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->shortId, "a1b2");
  EXPECT_EQ(record->sessionId, "s1");
  EXPECT_EQ(files.calls(Call::listDirectory), 0);
  EXPECT_EQ(JobsDirReader(temp.path()).read("zz"), std::nullopt);
}

TEST(JobsDirReaderShortId, IdsThatAreNoPlainChildNameTouchNothing) {
  TempDir temp;
  // These files are bait. A lookup that joined the id to the path unchecked would find "a/b" as
  // nested, the root state.json for "" or ".", and "a" if the id were cut at its NUL byte.
  writeJob(temp, "a/b", R"({"sessionId": "nested"})");
  writeJob(temp, "a", R"({"sessionId": "cut"})");
  writeFile(temp / "state.json", R"({"sessionId": "parent"})");
  FailingFileSystem files;
  for (const std::string_view id :
       {std::string_view(""), std::string_view("."), std::string_view(".."),
        std::string_view("a/b"), std::string_view("/etc"), std::string_view("a\0b", 3)}) {
    EXPECT_EQ(JobsDirReader(temp.path(), files).read(id), std::nullopt) << id;
  }
  // An empty result could also come from a failed lookup. The zero counts show that the id is
  // refused before the file system is asked.
  EXPECT_EQ(files.calls(Call::open), 0);
  EXPECT_EQ(files.calls(Call::stat), 0);
}

TEST(JobsDirReaderParse, ReadsEveryMemberOfAFullFile) {
  const auto record = parsed(R"("name": "nightly", "nameSource": "user", "cwd": "/srv/app",
      "state": "blocked", "tempo": "blocked", "needs": "an answer", "detail": "asks which branch",
      "inFlight": {"tasks": 3}, "bridgeSessionId": "bridge", "updatedAt": "2024-05-01T10:00:00Z",
      "unknownKey": 1)");
  // The values are positional and follow the member order of JobRecord, so reordering its members
  // means reordering them here.
  const JobRecord expected{
      "j1",      "s",         "nightly",           "user", "/srv/app", JobState::blocked,
      "blocked", "an answer", "asks which branch", 3,      "bridge",   Instant(1'714'557'600)};
  EXPECT_EQ(record, expected);
}

// Values of the wrong type do not spoil the record; it equals one with just the two ids set.
TEST(JobsDirReaderParse, AMemberOfAnotherTypeCountsAsAbsent) {
  const auto record = parsed(R"("name": 1, "nameSource": true, "cwd": [], "state": 5,
      "tempo": {}, "needs": null, "detail": 2, "inFlight": 4, "bridgeSessionId": false,
      "updatedAt": 1714557600)");
  EXPECT_EQ(record, (JobRecord{.shortId = "j1", .sessionId = "s"}));
}

TEST(JobsDirReaderParse, StateTextsAreExactAndAnythingElseIsUnknown) {
  EXPECT_EQ(parsed(R"("state": "crashed")")->state, JobState::crashed);
  EXPECT_EQ(parsed(R"("state": "Crashed")")->state, JobState::unknown);
  EXPECT_EQ(parsed(R"("state": "paused")")->state, JobState::unknown);
  EXPECT_EQ(parsed("")->state, JobState::unknown);
}

// This read is looser than JSONFields::exactInteger, which refuses both "3" and 2.7: here the text
// is converted and the fraction cut off. What cannot be converted counts as 0.
TEST(JobsDirReaderParse, TasksInFlightAreALenientIntegerInsideAnObject) {
  const struct {
    const char* inFlight;
    std::int64_t tasks;
  } cases[] = {{R"({"tasks": 3})", 3},
               {R"({"tasks": "3"})", 3},
               {R"({"tasks": 2.7})", 2},
               {R"({"tasks": true})", 0},
               {R"({"tasks": "x"})", 0},
               {R"({})", 0},
               {"3", 0},
               {R"([{"tasks": 3}])", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(parsed(std::string(R"("inFlight": )") + c.inFlight)->inFlightTasks, c.tasks)
        << c.inFlight;
}

TEST(JobsDirReaderParse, UpdatedAtIsAnInternetDateTimeText) {
  const struct {
    const char* value;
    std::optional<double> seconds;
  } cases[] = {
      {R"("2024-05-01T10:00:00.250+02:00")", 1'714'550'400.25},
      {R"("2024-05-01T10:00:00+02:00")", 1'714'550'400},
      {R"("2024-05-01T08:00:00Z")", 1'714'550'400},
      {R"("2024-05-01")", {}},
      {"1714550400", {}},
  };
  for (const auto& c : cases) {
    const auto updatedAt = parsed(std::string(R"("updatedAt": )") + c.value)->updatedAt;
    // Compares presence first, so that a missing time ends the test with the case's text and a
    // time where none is expected is caught as well.
    ASSERT_EQ(updatedAt.has_value(), c.seconds.has_value()) << c.value;
    if (updatedAt) {
      EXPECT_DOUBLE_EQ(updatedAt->secondsSince1970(), *c.seconds) << c.value;
    }
  }
}

}  // namespace
