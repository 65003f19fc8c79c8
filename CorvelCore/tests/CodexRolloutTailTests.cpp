/*
 * Builds small rollout logs in a temporary home folder and checks what the tail reader and the
 * reviewer scan make of them. The line builders produce JSON lines of known length, and the
 * fixture passes paths to the reader together with one reviewer cache that lives for the whole
 * test. Later checks therefore continue from what earlier ones scanned, so the order of writes and
 * checks within a test matters. Task state and timestamps come from the last 64 KiB of a file,
 * while the reviewer comes from a scan that resumes where it stopped.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Codex/CodexRolloutTail.h"
#include "FailingFileSystem.h"
#include "FileText.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using CodexRolloutTail::ApprovalCheck;
using CodexRolloutTail::ReviewerCache;
using CodexRolloutTail::Task;

constexpr double tenOClock = 1714557600;  // 2024-05-01T10:00:00Z

// "2024-05-01T10:MM:SSZ", `seconds` after ten o'clock (under an hour).
std::string stamp(int seconds) {
  // The text takes 20 characters and a terminating null. For 65 seconds the minutes are 65 / 60 =
  // 1 and the seconds 65 % 60 = 5, giving "10:01:05".
  char text[32];
  std::snprintf(text, sizeof text, "2024-05-01T10:%02d:%02dZ", seconds / 60, seconds % 60);
  return text;
}

// The type is pasted in without JSON escaping, so it must not hold quotes or backslashes. The
// closing line feed matters: a task line without it is not counted.
std::string taskLine(const std::string& type, int seconds) {
  return R"({"type":"event_msg","timestamp":")" + stamp(seconds) + R"(","payload":{"type":")" +
         type + "\"}}\n";
}

// The fixed timestamp is ten o'clock exactly. A line for "user" is 99 bytes long and one for
// "auto_review" 106, which decides where the chunk tests below cut it.
std::string contextLine(const std::string& reviewer) {
  return R"({"timestamp":"2024-05-01T10:00:00Z","type":"turn_context","payload":{"approvals_reviewer":")" +
         reviewer + "\"}}\n";
}

// A line of exactly `bytes` bytes, its line feed included, that no reader acts on.
std::string filler(std::size_t bytes) {
  // The head is 43 bytes and the tail 4, so `bytes` must be at least 47. A smaller value would
  // wrap the unsigned subtraction round to a huge string length.
  const std::string head = R"({"type":"response_item","payload":{"text":")";
  const std::string tail = "\"}}\n";
  return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

void append(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::app);
  file << text;
}

// The paths are built from one another, so their declaration order is also the order they must be
// initialised in. The cache belongs to the fixture object, and GoogleTest makes a new one for each
// test, so nothing scanned leaks into the next test.
struct RolloutFolder : ::testing::Test {
  TempDir home;
  fs::path codexDir = home.path() / ".codex";
  fs::path sessions = codexDir / "sessions";
  fs::path rollout = sessions / "2024" / "05" / "01" / "rollout-1.jsonl";
  ReviewerCache reviewers;

  RolloutFolder() { fs::create_directories(rollout.parent_path()); }

  std::optional<Task> lastTask(const fs::path& path) const {
    return CodexRolloutTail::lastTask(path.string(), codexDir.string());
  }
  // Not const, unlike `lastTask`, because the call updates `reviewers`. The thread name ties what
  // was scanned to a thread that can later be forgotten.
  std::optional<ApprovalCheck> check(const fs::path& path, FileSystem& files = FileSystem::system(),
                                     const std::string& thread = "thread") {
    return CodexRolloutTail::approvalCheck(thread, path.string(), codexDir.string(), reviewers,
                                           files);
  }
  // Two levels of optional are kept apart here: `value()` throws if there is no check at all,
  // while an empty result means the file was read but no reviewer is known yet.
  std::optional<bool> autoReview() { return check(rollout).value().autoReview; }
};

TEST_F(RolloutFolder, OnlyJsonlFilesInsideTheSessionsFolderAreRead) {
  writeFile(rollout, taskLine("task_started", 1));
  // The files to be refused hold the same valid task line as the accepted one, so a refusal can
  // come only from their path and not from their content.
  writeFile(home.path() / "outside.jsonl", taskLine("task_started", 1));
  writeFile(sessions / "notes.json", taskLine("task_started", 1));
  writeFile(sessions / "upper.JSONL", taskLine("task_started", 1));
  writeFile(sessions / ".jsonl", taskLine("task_started", 1));
  fs::create_symlink(rollout, home.path() / "link.jsonl");
  fs::create_symlink(home.path() / "outside.jsonl", sessions / "escape.jsonl");

  // The expected path is resolved too, since the temporary folder may itself lie behind a link.
  const std::string resolved = fs::canonical(rollout).string();
  EXPECT_EQ(CodexRolloutTail::rolloutFile(rollout.string(), codexDir.string()), resolved);
  EXPECT_EQ(CodexRolloutTail::rolloutFile((home.path() / "link.jsonl").string(), codexDir.string()),
            resolved);
  // The first path starts with the sessions folder as text but climbs out of it, and the second
  // leaves it through a link. The suffix is compared with case, and a bare ".jsonl" has no name
  // before it.
  const fs::path refused[] = {
      sessions / ".." / ".." / "outside.jsonl",
      sessions / "escape.jsonl",
      sessions / "notes.json",
      sessions / "upper.JSONL",
      sessions / ".jsonl",
      sessions / "absent.jsonl",
      home.path() / "outside.jsonl",
      "",
  };
  for (const auto& path : refused) {
    EXPECT_FALSE(CodexRolloutTail::rolloutFile(path.string(), codexDir.string())) << path;
    EXPECT_FALSE(lastTask(path)) << path;
    EXPECT_FALSE(check(path)) << path;
  }
  EXPECT_TRUE(lastTask(home.path() / "link.jsonl"));
}

// The sessions folder is resolved as well as the file. Comparing a resolved file with an
// unresolved folder would refuse everything beneath a linked one.
TEST_F(RolloutFolder, ASessionsFolderThatIsALinkIsFollowed) {
  const fs::path elsewhere = home.path() / "elsewhere";
  fs::create_directories(elsewhere);
  const fs::path otherCodex = home.path() / "other-codex";
  fs::create_directories(otherCodex);
  fs::create_directory_symlink(elsewhere, otherCodex / "sessions");
  writeFile(elsewhere / "r.jsonl", taskLine("task_complete", 3));
  EXPECT_EQ(CodexRolloutTail::lastTask((otherCodex / "sessions" / "r.jsonl").string(),
                                       otherCodex.string()),
            (Task{false, Instant(tenOClock + 3)}));
  // The same file is refused for the other Codex folder, whose own sessions folder does not
  // contain it.
  EXPECT_FALSE(CodexRolloutTail::lastTask((elsewhere / "r.jsonl").string(), codexDir.string()));
}

TEST_F(RolloutFolder, TheLastTaskEventOfTheTailWins) {
  writeFile(rollout, taskLine("task_started", 1) + taskLine("task_complete", 2) +
                         taskLine("task_started", 3) + filler(200));
  EXPECT_EQ(lastTask(rollout), (Task{true, Instant(tenOClock + 3)}));
  // An aborted turn counts as not running, just like a completed one. The blank lines after it
  // must be skipped rather than end the walk.
  append(rollout, taskLine("turn_aborted", 4) + "\n\n");
  EXPECT_EQ(lastTask(rollout), (Task{false, Instant(tenOClock + 4)}));
}

// Neither the word "soon" nor the bare number 5 is a usable time, so both starts are passed over
// and the older finish is reported.
TEST_F(RolloutFolder, AnUnreadableTimestampSendsTheWalkToTheLineBefore) {
  writeFile(rollout,
            taskLine("task_complete", 5) +
                R"({"type":"event_msg","timestamp":"soon","payload":{"type":"task_started"}})"
                "\n" +
                R"({"type":"event_msg","timestamp":5,"payload":{"type":"task_started"}})"
                "\n");
  EXPECT_EQ(lastTask(rollout), (Task{false, Instant(tenOClock + 5)}));
}

TEST_F(RolloutFolder, OnlyTheLastSixtyFourKibibytesAreRead) {
  // 100 KiB: a start at the top, outside the tail, then a finish inside it.
  std::string text = taskLine("task_started", 1);
  // The tail begins at 102400 - 65536 = 36864, inside this 40960-byte stretch. The start event is
  // thus out of reach and the finish right after the filler is within it.
  text += filler(40 * 1024 - text.size());
  text += taskLine("task_complete", 2);
  while (text.size() < 100 * 1024 - 1000) text += filler(1000);
  // The finish line is 91 bytes, so the loop runs 61 times and stops at 102051. The last filler is
  // then 349 bytes, well over its minimum of 47.
  text += filler(100 * 1024 - text.size());
  ASSERT_EQ(text.size(), 100u * 1024);
  writeFile(rollout, text);
  EXPECT_EQ(lastTask(rollout), (Task{false, Instant(tenOClock + 2)}));

  // With the finish gone, the start lies out of reach.
  const auto finish = text.find("task_complete");
  // Both words have 13 letters, so the file keeps its size and the tail still begins at the same
  // byte.
  text.replace(finish, 13, "token_counted");
  writeFile(rollout, text);
  EXPECT_FALSE(lastTask(rollout));
}

TEST_F(RolloutFolder, AFileOfExactlyTheTailSizeIsReadWhole) {
  std::string text = taskLine("task_started", 1);
  text += filler(CodexRolloutTail::maxBytes - text.size());
  ASSERT_EQ(text.size(), CodexRolloutTail::maxBytes);
  writeFile(rollout, text);
  EXPECT_EQ(lastTask(rollout), (Task{true, Instant(tenOClock + 1)}));

  // One byte more and the first line is cut.
  writeFile(rollout, " " + text);
  EXPECT_FALSE(lastTask(rollout));
}

TEST_F(RolloutFolder, ATailWithoutALineFeedGivesNothing) {
  writeFile(rollout, std::string(CodexRolloutTail::maxBytes + 10, 'x'));
  EXPECT_FALSE(lastTask(rollout));
  // Comparing with a value also proves that the optional is filled: a readable file gives an empty
  // check, not a missing one.
  EXPECT_EQ(check(rollout), ApprovalCheck{});
  std::string unfinished = taskLine("task_started", 1);
  unfinished.pop_back();
  writeFile(rollout, unfinished);
  EXPECT_FALSE(lastTask(rollout));
  writeFile(rollout, "");
  EXPECT_FALSE(lastTask(rollout));
}

// The walk goes back past a line without a timestamp and one that cannot be parsed. Fractions of a
// second are kept, so the result is 7.5 and not 7.
TEST_F(RolloutFolder, TheCheckCarriesTheLastReadableTimestamp) {
  writeFile(rollout, taskLine("task_started", 1) +
                         R"({"timestamp":"2024-05-01T10:00:07.5Z"})"
                         "\n" +
                         R"({"timestamp":"later"})"
                         "\n" +
                         R"({"type":"event_msg"})"
                         "\n");
  EXPECT_EQ(check(rollout), (ApprovalCheck{std::nullopt, Instant(tenOClock + 7.5)}));
  writeFile(rollout, R"({"type":"event_msg"})"
                     "\n");
  EXPECT_EQ(check(rollout), ApprovalCheck{});  // present with both fields absent
}

TEST_F(RolloutFolder, TheLatestTurnContextDecidesTheReviewer) {
  writeFile(rollout, filler(100));
  EXPECT_EQ(autoReview(), std::nullopt);
  append(rollout, contextLine("auto_review") + filler(100));
  EXPECT_EQ(autoReview(), true);
  append(rollout, filler(300));
  EXPECT_EQ(autoReview(), true);  // kept while no new turn context comes
  // A turn context that names no reviewer replaces the earlier answer with false; it does not
  // leave it standing.
  append(rollout, R"({"type":"turn_context","payload":{"cwd":"/w"}})"
                  "\n");
  EXPECT_EQ(autoReview(), false);
  // The space after the first colon is the whole difference. Had this line been decoded, the
  // answer would have changed to true.
  append(rollout, R"({"type": "turn_context","payload":{"approvals_reviewer":"auto_review"}})"
                  "\n");
  EXPECT_EQ(autoReview(), false);  // not the exact bytes looked for: not decoded
}

TEST_F(RolloutFolder, AnUnfinishedTurnContextIsReadOnceItIsComplete) {
  writeFile(rollout, contextLine("user"));
  EXPECT_EQ(autoReview(), false);
  const std::string line = contextLine("auto_review");
  // Thirty bytes end inside the timestamp, before its seconds.
  append(rollout, line.substr(0, 30));
  EXPECT_EQ(autoReview(), false);
  const std::string key = fs::canonical(rollout).string();
  // The scanned position stays at the end of the first line, byte 99, so the next check reads the
  // unfinished line again from its beginning.
  EXPECT_EQ(reviewers.seen(key), (ReviewerCache::Seen{contextLine("user").size(), false}));
  append(rollout, line.substr(30));
  EXPECT_EQ(autoReview(), true);
  EXPECT_EQ(reviewers.seen(key)->scanned, fs::file_size(rollout));
}

// The file falls from 606 bytes to 99, below the position already scanned. Resuming there would
// miss the new line and keep the old answer.
TEST_F(RolloutFolder, AShrunkFileIsScannedAgainFromTheStart) {
  writeFile(rollout, filler(500) + contextLine("auto_review"));
  EXPECT_EQ(autoReview(), true);
  writeFile(rollout, contextLine("user"));
  EXPECT_EQ(autoReview(), false);
}

// Entries are keyed by the resolved path, so a file reached under two names is not scanned twice.
TEST_F(RolloutFolder, ALinkAndItsTargetShareOneCacheEntry) {
  writeFile(rollout, contextLine("auto_review"));
  fs::create_symlink(rollout, sessions / "alias.jsonl");
  EXPECT_EQ(check(sessions / "alias.jsonl")->autoReview, true);
  EXPECT_TRUE(reviewers.seen(fs::canonical(rollout).string()));
  EXPECT_FALSE(reviewers.seen((sessions / "alias.jsonl").string()));
}

TEST_F(RolloutFolder, WhatWasScannedGoesWithItsThread) {
  const fs::path other = rollout.parent_path() / "rollout-2.jsonl";
  writeFile(rollout, contextLine("auto_review"));
  writeFile(other, contextLine("user"));
  check(rollout, FileSystem::system(), "one");
  check(other, FileSystem::system(), "two");
  // Forgetting a thread that was never checked, such as "three", has no effect on the others.
  reviewers.forget({"one", "three"});
  EXPECT_FALSE(reviewers.seen(fs::canonical(rollout).string()));
  EXPECT_EQ(reviewers.seen(fs::canonical(other).string()),
            (ReviewerCache::Seen{contextLine("user").size(), false}));
}

TEST_F(RolloutFolder, TheScanReadsInChunksAndCarriesALineAcrossThem) {
  const std::size_t chunk = ReviewerCache::chunkBytes;
  // The first 20 bytes of the context line fall in the first chunk and the other 86 in the second,
  // so neither chunk holds it whole.
  std::string text = filler(chunk - 20);
  text += contextLine("auto_review");  // straddles the first chunk's end
  text += filler(chunk / 2);
  writeFile(rollout, text);
  EXPECT_EQ(autoReview(), true);
}

TEST_F(RolloutFolder, AFailedReadKeepsWhatWasFoundUpToTheLastWholeLine) {
  const std::size_t chunk = ReviewerCache::chunkBytes;
  std::string text = contextLine("auto_review");
  // Whole lines now end 50 bytes before the chunk does. The 99-byte line that follows has 50 bytes
  // in the first chunk and 49 in the second.
  text += filler(chunk - text.size() - 50);
  const std::size_t wholeLines = text.size();
  text += contextLine("user");  // begins 50 bytes before the first chunk's end
  writeFile(rollout, text);

  FailingFileSystem files;
  // A chunk takes 16 reads of 64 KiB; the second chunk's first read fails, and the tail too.
  files.fail(FileSystem::Call::pread, EIO, 16);
  // The reviewer found before the failure is still reported, while the timestamp is absent because
  // it comes from the tail.
  EXPECT_EQ(check(rollout, files), (ApprovalCheck{true, std::nullopt}));
  const std::string key = fs::canonical(rollout).string();
  EXPECT_EQ(reviewers.seen(key), (ReviewerCache::Seen{wholeLines, true}));

  files.heal(FileSystem::Call::pread);
  // The scan resumes at `wholeLines`, so the cut line is read whole and its "user" replaces the
  // earlier answer.
  EXPECT_EQ(check(rollout, files), (ApprovalCheck{false, Instant(tenOClock)}));
}

TEST_F(RolloutFolder, FilesThatCannotBeOpenedOrMeasuredGiveNothing) {
  writeFile(rollout, contextLine("auto_review") + taskLine("task_started", 1));
  for (const auto call :
       {FileSystem::Call::open, FileSystem::Call::fstat, FileSystem::Call::realpath}) {
    // A new file system for each round keeps the failures apart and starts the call counts at
    // zero.
    FailingFileSystem files;
    files.fail(call, EACCES);
    EXPECT_FALSE(CodexRolloutTail::lastTask(rollout.string(), codexDir.string(), files));
    EXPECT_FALSE(check(rollout, files));
    // Every file opened is closed again.
    if (call != FileSystem::Call::open) {
      EXPECT_EQ(files.calls(FileSystem::Call::open), files.calls(FileSystem::Call::close));
    }
  }
}

}  // namespace
