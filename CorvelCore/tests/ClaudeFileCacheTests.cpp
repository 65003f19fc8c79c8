/*
 * Checks that the readers of the sessions and jobs folders keep parsed files in a cache and reopen
 * a file only when its stamp no longer vouches for it. Files are written with equal sizes and one
 * fixed modification time, so those two cannot reveal a change. A file system that counts its
 * calls shows what was read from disk. A test waits until stamps have settled and reads again,
 * because a file read too soon after its last change is not yet served from the cache.
 */
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "Claude/JobsDirReader.h"
#include "Claude/SessionsDirReader.h"
#include "FailingFileSystem.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

// One modification time for every version a test writes: within one second, to the nanosecond.
constexpr timespec sameTime{1'700'000'000, 123'456'789};

// The time is set after the writing, which would otherwise move it. Both the access and the
// modification time get the same value.
void writeAt(const fs::path& path, const std::string& contents) {
  writeFile(path, contents);
  const timespec times[2] = {sameTime, sameTime};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Long enough for every stamp taken so far to be settled.
void letSettle() { std::this_thread::sleep_for(FileStamp::settleTime * 3 / 2); }

// The statuses used, "idle" and "busy", have the same length, so swapping them leaves the file
// size as it was.
std::string session(const char* status) {
  return std::string(R"({"pid": 42, "sessionId": "s1", "status": ")") + status + "\"}";
}

// As with sessions, "running" and "blocked" are both seven letters long.
std::string job(const char* state) {
  return std::string(R"({"sessionId": "s1", "state": ")") + state + "\"}";
}

TEST(ClaudeFileCache, AnUnchangedSessionFileIsNotOpenedAgain) {
  TempDir temp;
  writeAt(temp.path() / "42.json", session("idle"));
  FailingFileSystem files;
  SessionsDirReader::Cache cache;
  const SessionsDirReader reader(temp.path().string(), files, &cache);
  const auto first = reader.read();
  letSettle();
  reader.read();  // kept under a settled stamp from here on
  // Counted after the second read, because the first one came too close to the write for its entry
  // to be relied on.
  const int opens = files.calls(Call::open);
  EXPECT_EQ(reader.read(), first);
  EXPECT_EQ(reader.read(), first);
  EXPECT_EQ(files.calls(Call::open), opens);
}

TEST(ClaudeFileCache, UnchangedFoldersCostOneStatAFileAndNoOpenAndAFailedStatReadsAgain) {
  TempDir temp;
  fs::create_directories(temp.path() / "sessions");
  fs::create_directories(temp.path() / "jobs/j1");
  writeAt(temp.path() / "sessions/42.json", session("idle"));
  writeAt(temp.path() / "sessions/43.json", session("busy"));
  writeAt(temp.path() / "jobs/j1/state.json", job("running"));
  FailingFileSystem files;
  SessionsDirReader::Cache sessionFiles;
  JobsDirReader::Cache jobFiles;
  const SessionsDirReader sessions((temp.path() / "sessions").string(), files, &sessionFiles);
  const JobsDirReader jobs((temp.path() / "jobs").string(), files, &jobFiles);
  sessions.read();
  jobs.read();
  letSettle();
  const auto sessionsRead = sessions.read();
  const auto jobsRead = jobs.read();
  ASSERT_EQ(sessionsRead.records.size(), 2u);
  ASSERT_EQ(jobsRead.jobs.size(), 1u);

  const int opens = files.calls(Call::open);
  const int stats = files.calls(Call::stat);
  EXPECT_EQ(sessions.read(), sessionsRead);
  EXPECT_EQ(jobs.read(), jobsRead);
  EXPECT_EQ(files.calls(Call::open), opens);
  // Two session files and one job make three stats, the whole cost of an unchanged pass over both
  // folders.
  EXPECT_EQ(files.calls(Call::stat), stats + 3);

  // Without a stat there is no stamp to compare, so the cached entries cannot be used. The readers
  // open the three files instead of failing or returning old data unchecked.
  files.fail(Call::stat, EIO);
  EXPECT_EQ(sessions.read(), sessionsRead);
  EXPECT_EQ(jobs.read(), jobsRead);
  EXPECT_EQ(files.calls(Call::open), opens + 3) << "each file read afresh";
}

TEST(ClaudeFileCache, ASessionFileRewrittenWithTheSameSizeAndTimeIsReadAgainAtOnce) {
  TempDir temp;
  const fs::path file = temp.path() / "42.json";
  writeAt(file, session("idle"));
  SessionsDirReader::Cache cache;
  const SessionsDirReader reader(temp.path().string(), FileSystem::system(), &cache);
  letSettle();
  ASSERT_EQ(reader.read().records.at(0).status, LiveStatus::idle);
  // The second read must be answered from a kept entry, so that the rewrite below has something to
  // make out of date.
  ASSERT_EQ(reader.read().records.at(0).status, LiveStatus::idle);
  // In place: the same inode, size and modification time; only the change time moves.
  writeAt(file, session("busy"));
  EXPECT_EQ(reader.read().records.at(0).status, LiveStatus::busy);
  letSettle();
  reader.read();
  writeAt(file, session("idle"));
  // The contents are back to the first version, with the same size and time. The answer must come
  // from the file, as the entry kept last says busy.
  EXPECT_EQ(reader.read().records.at(0).status, LiveStatus::idle);
}

TEST(ClaudeFileCache, AReplacedJobIsReadAgainAtOnce) {
  TempDir temp;
  fs::create_directories(temp.path() / "j1");
  const fs::path file = temp.path() / "j1/state.json";
  writeAt(file, job("running"));
  JobsDirReader::Cache cache;
  const JobsDirReader reader(temp.path().string(), FileSystem::system(), &cache);
  letSettle();
  ASSERT_EQ(reader.read().jobs.at("s1").state, JobState::running);
  ASSERT_EQ(reader.read().jobs.at("s1").state, JobState::running);
  // A new file renamed over it, of the same size and modification time.
  writeAt(temp.path() / "j1/state.json.new", job("blocked"));
  fs::rename(temp.path() / "j1/state.json.new", file);
  // The rename puts another inode under the same path, so the kept entry no longer fits, although
  // size and modification time do.
  EXPECT_EQ(reader.read().jobs.at("s1").state, JobState::blocked);
}

TEST(ClaudeFileCache, AFileGoneFromTheFolderIsForgotten) {
  TempDir temp;
  writeAt(temp.path() / "42.json", session("idle"));
  SessionsDirReader::Cache cache;
  const SessionsDirReader reader(temp.path().string(), FileSystem::system(), &cache);
  letSettle();
  reader.read();
  reader.read();
  fs::remove(temp.path() / "42.json");
  // The folder's listing decides what is reported, so a kept entry cannot bring back a file that
  // has gone.
  EXPECT_EQ(reader.read(), SessionsSnapshot{});
  writeAt(temp.path() / "42.json", "not json");
  // A new file under the old name is read for itself: it is reported as unreadable by its name
  // without the extension, and the earlier record does not stand in for it.
  EXPECT_EQ(reader.read().unreadable, std::vector<std::string>{"42"});
}

}  // namespace
