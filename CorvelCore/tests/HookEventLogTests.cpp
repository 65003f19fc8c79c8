/*
 * Tests the reader of the hook event log against real files in a temporary directory. Reading
 * moves an offset past complete lines, commit stores how far the events were handled, and
 * compaction then drops the committed lines, shortens the rest and sets the offset back to zero.
 * Each test checks the log, the offset file and both offsets together, because an offset that does
 * not match its log would repeat or lose events. Failing file calls, a held lock and a log
 * rewritten behind the reader's back cover the paths where these steps are interrupted.
 */
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "HookEvents/HookEventLog.h"
#include "NestedJSON.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

// A line in the short form the helper writes.
std::string line(const std::string& name, const std::string& session) {
  // Three decimals and sorted keys match what compaction writes, so such a line passes through it
  // unchanged and tests can compare the log byte for byte.
  return "1.000\t{\"hook_event_name\":\"" + name + "\",\"session_id\":\"" + session + "\"}\n";
}

std::vector<std::string> sessions(const std::vector<HookEvent>& events) {
  std::vector<std::string> ids;
  for (const auto& event : events) ids.push_back(event.sessionId);
  return ids;
}

// The directory must be declared before the two paths, since members are initialised in that order
// and the paths are built from it.
struct HookEventLogTest : ::testing::Test {
  TempDir temp;
  const std::string log = temp / "hook-events.jsonl";
  const std::string offsetFile = temp / "hook-events.offset";

  void append(const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the reader looks.
    std::ofstream(log, std::ios::binary | std::ios::app) << bytes;
  }
  // A rewrite puts a new file in place of the log by a rename, so an unchanged inode shows that
  // the log was left alone.
  ino_t inode() const {
    struct stat status {};
    ::stat(log.c_str(), &status);
    return status.st_ino;
  }
};

// The stored text may have white space around it and one plus sign. Anything else that is not a
// whole number starts at 0, and so does 18446744073709551616, one more than 64 bits can hold.
TEST_F(HookEventLogTest, StartsAtTheStoredOffset) {
  const struct {
    std::string stored;
    std::uint64_t offset;
  } cases[] = {
      {"  42\n", 42},
      {"+7", 7},
      {"\u3000 42\u2028", 42},  // Unicode white space and line breaks
      {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
      {"18446744073709551616", 0},
      {"-3", 0},
      {"abc", 0},
      {"", 0},
      {"4 2", 0},
      {"++4", 0},
      {"+", 0},
      {"0x10", 0},
  };
  for (const auto& c : cases) {
    writeFile(offsetFile, c.stored);
    const HookEventLog reader(log, offsetFile);
    EXPECT_EQ(reader.offset(), c.offset) << c.stored;
    EXPECT_EQ(reader.committed(), c.offset) << c.stored;
  }
  fs::remove(offsetFile);
  EXPECT_EQ(HookEventLog(log, offsetFile).offset(), 0u);
  writeFile(offsetFile, "42");
  // Without an offset path the reader starts at 0, although the file with 42 is still there.
  EXPECT_EQ(HookEventLog(log, std::nullopt).offset(), 0u);
}

TEST_F(HookEventLogTest, ReadsCompleteLinesOnceInFileOrder) {
  HookEventLog reader(log, offsetFile);
  EXPECT_TRUE(reader.readNew().empty());  // no log yet
  append(line("Stop", "a") + line("SessionStart", "b"));
  EXPECT_EQ(sessions(reader.readNew()), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(reader.readNew().empty());
  EXPECT_EQ(reader.offset(), fs::file_size(log));
  // Reading moves only the offset; the committed position stays until commit, so events that were
  // read but not handled come again after a restart.
  EXPECT_EQ(reader.committed(), 0u);
  EXPECT_FALSE(fs::exists(offsetFile));  // reading stores nothing
}

TEST_F(HookEventLogTest, AnUnfinishedLineWaitsForItsLineFeed) {
  HookEventLog reader(log, std::nullopt);
  const std::string first = line("Stop", "a");
  const std::string second = line("UserPromptSubmit", "b");
  // Cuts the second line after 10 bytes and later after 15, so the reader meets it unfinished
  // twice.
  append(first + second.substr(0, 10));
  EXPECT_EQ(sessions(reader.readNew()), std::vector<std::string>{"a"});
  EXPECT_EQ(reader.offset(), first.size());
  append(second.substr(10, 5));
  EXPECT_TRUE(reader.readNew().empty());
  // The offset stays at the start of the unfinished line, so that the next read sees the line
  // whole.
  EXPECT_EQ(reader.offset(), first.size());
  append(second.substr(15));
  EXPECT_EQ(sessions(reader.readNew()), std::vector<std::string>{"b"});
  EXPECT_EQ(reader.offset(), first.size() + second.size());
}

TEST_F(HookEventLogTest, UnusableLinesAreSkippedForGood) {
  HookEventLog reader(log, std::nullopt);
  append(line("Stop", "a") + "garbage\n\n" + line("SubagentStop", "x") +
         "1\t{\"hook_event_name\":\"Stop\",\"session_id\":\"y\",\"provider\":\"Claude\"}\n" +
         "abc\t{\"hook_event_name\":\"Stop\",\"session_id\":\"z\"}\n1\t[1]\n" + line("Stop", "b"));
  EXPECT_EQ(sessions(reader.readNew()), (std::vector<std::string>{"a", "b"}));
  // Skipped lines move the offset as well; otherwise the reader would stop at the first bad line
  // for good.
  EXPECT_EQ(reader.offset(), fs::file_size(log));
}

TEST_F(HookEventLogTest, AShorterLogIsReadFromTheStart) {
  // Lies far beyond the end of the log, which shows that the offset belongs to an earlier, longer
  // one.
  writeFile(offsetFile, "5000");
  HookEventLog reader(log, offsetFile);
  append(line("Stop", "a"));
  EXPECT_EQ(sessions(reader.readNew()), std::vector<std::string>{"a"});
  EXPECT_EQ(reader.committed(), 0u);
  EXPECT_EQ(reader.offset(), fs::file_size(log));
  EXPECT_EQ(readFile(offsetFile), "5000");  // left for the next commit
}

TEST_F(HookEventLogTest, AnOffsetInsideALineMeansTheLogWasRewritten) {
  // The helper emptied the log while the app was stopped, and it regrew past the stored offset.
  const std::string a = line("Stop", "a"), b = line("Stop", "b"), c = line("Stop", "c");
  // Three bytes into the second line, so the byte before the offset is not a line feed and the
  // offset cannot come from this log. Everything is read again from the start.
  writeFile(offsetFile, std::to_string(a.size() + 3));
  append(a + b + c);
  HookEventLog reader(log, offsetFile);
  EXPECT_EQ(sessions(reader.readNew()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(reader.committed(), 0u);

  writeFile(offsetFile, std::to_string(a.size()));  // on a line boundary: read on from it
  HookEventLog resumed(log, offsetFile);
  EXPECT_EQ(sessions(resumed.readNew()), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(resumed.committed(), a.size());
}

TEST_F(HookEventLogTest, StartUpCompactionKeepsALogRewrittenPastTheOffset) {
  const std::string a = line("Stop", "a"), b = line("Stop", "b");
  writeFile(offsetFile, std::to_string(a.size() + 3));
  append(a + b);
  HookEventLog reader(log, offsetFile);
  // The offset points into a line, so compaction must not take the bytes before it as committed;
  // dropping them would lose a.
  reader.trim();
  EXPECT_EQ(readFile(log), a + b);
  EXPECT_EQ(sessions(reader.readNew()), (std::vector<std::string>{"a", "b"}));

  writeFile(offsetFile, std::to_string(a.size()));  // on a line boundary: a was committed
  HookEventLog resumed(log, offsetFile);
  resumed.trim();
  EXPECT_EQ(readFile(log), b);
  // With a gone, b starts at byte 0, and the stored offset has to follow.
  EXPECT_EQ(readFile(offsetFile), "0");
}

TEST_F(HookEventLogTest, CommitWithNothingNewStoresNothingAndKeepsTheLog) {
  const std::string stored =
      "1\t{\"hook_event_name\":\"Stop\",\"session_id\":\"s\",\"prompt\":\"long\"}\n";
  append(stored);
  FailingFileSystem files;
  HookEventLog reader(log, offsetFile, files);
  reader.commit();
  // The line could be shortened, but commit returns before it touches any file, so idle polling
  // costs no disk work.
  EXPECT_EQ(files.calls(Call::rename), 0);
  EXPECT_EQ(files.calls(Call::stat), 0);
  EXPECT_FALSE(fs::exists(offsetFile));
  EXPECT_EQ(readFile(log), stored);
}

// Compaction is held back while events are read but not committed, because the log still has to
// hold them should the process stop now.
TEST_F(HookEventLogTest, TrimWaitsForTheCommit) {
  const std::string stored =
      "1\t{\"hook_event_name\":\"Stop\",\"session_id\":\"s\",\"prompt\":\"long\"}\n";
  append(stored);
  HookEventLog reader(log, offsetFile);
  ASSERT_EQ(reader.readNew().size(), 1u);
  reader.trim();
  EXPECT_EQ(readFile(log), stored);
  EXPECT_FALSE(fs::exists(offsetFile));
}

// Closing blocks commit and compaction but not reading. The events read meanwhile stay pending,
// and the first commit after reopening handles them.
TEST_F(HookEventLogTest, AClosedLogCommitsAndCompactsNothingUntilReopened) {
  append(line("Stop", "a"));
  HookEventLog reader(log, offsetFile);
  reader.close();
  ASSERT_EQ(sessions(reader.readNew()), std::vector<std::string>{"a"});
  reader.commit();
  reader.trim();
  EXPECT_EQ(reader.committed(), 0u);
  EXPECT_EQ(readFile(log), line("Stop", "a"));
  EXPECT_FALSE(fs::exists(offsetFile));
  reader.reopen();
  reader.commit();
  EXPECT_EQ(readFile(log), "");
  EXPECT_EQ(readFile(offsetFile), "0");
}

TEST_F(HookEventLogTest, CommitCompactsTheLogByteForByte) {
  const std::string a = line("SessionStart", "a");
  // An unfinished line, as a writer caught in the middle would leave it. Compaction must copy it
  // unchanged, since the rest of it is still to come.
  const std::string d = "1700000001\t{\"hook_event_name\":\"St";
  append(a);
  ::chmod(log.c_str(), 0644);
  HookEventLog reader(log, offsetFile);
  EXPECT_EQ(sessions(reader.readNew()), std::vector<std::string>{"a"});
  // Added after the read, so commit drops only the first line and has to shorten this one without
  // delivering it.
  append(
      "1700000000.1\t{\"hook_event_name\":\"Stop\",\"session_id\":\"s\",\"provider\":\"claude\","
      "\"prompt\":\"x\",\"active_background_tasks\":\"3\"}\n" +
      d);
  reader.commit();

  EXPECT_EQ(readFile(log),
            "1700000000.100\t{\"active_background_tasks\":\"3\",\"hook_event_name\":\"Stop\","
            "\"session_id\":\"s\"}\n" +
                d);
  // The rewritten log is readable and writable by its owner alone, although the test had opened
  // the old one to others.
  EXPECT_EQ(fs::status(log).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(offsetFile), "0");
  EXPECT_EQ(fs::status(offsetFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The log now begins with the first unread line, so both positions return to 0.
  EXPECT_EQ(reader.offset(), 0u);
  EXPECT_EQ(reader.committed(), 0u);

  const auto events = reader.readNew();
  // The line shortened before it was read still gives its event, with the text 3 as its count, and
  // the unfinished tail waits.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (HookEvent{Instant(1'700'000'000.1), HookKind::stop, "s", std::nullopt, 3,
                                  SessionProvider::claude, std::nullopt}));
}

// Reading skips both kinds of line, but compaction treats them differently: a well-formed event
// with an unknown name stays in the log, while a line with no usable time, object or provider is
// removed.
TEST_F(HookEventLogTest, CompactionDropsWhatReadingSkipsButKeepsUnknownEvents) {
  append("garbage\n" + line("SubagentStop", "x") +
         "1\t{\"hook_event_name\":\"Stop\",\"session_id\":\"y\",\"provider\":5}\n1\t[1]\n" +
         "abc\t{\"hook_event_name\":\"Stop\",\"session_id\":\"z\"}\n" + line("Stop", "b"));
  HookEventLog reader(log, offsetFile);
  reader.trim();  // at start-up: nothing read, nothing committed
  EXPECT_EQ(readFile(log),
            "1.000\t{\"hook_event_name\":\"SubagentStop\",\"session_id\":\"x\"}\n"
            "1.000\t{\"hook_event_name\":\"Stop\",\"session_id\":\"b\"}\n");
  EXPECT_EQ(sessions(reader.readNew()), std::vector<std::string>{"b"});
}

// Fuzzed lines whose compacted form read back differently: a start with more than six
// decimals, and a stored count beside a task list that says otherwise.
TEST_F(HookEventLogTest, CompactionKeepsWhatReadingReads) {
  const std::string stored = readFile(fs::path(TEST_FIXTURES_DIR) / "hook-events-compaction.jsonl");
  std::vector<HookEvent> asStored;
  // Walks the complete lines: end is set in the condition to the next line feed, and start moves
  // just past it. Text after the last line feed is not parsed.
  for (std::size_t start = 0, end; (end = stored.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const auto event = HookEventLog::parse(std::string_view(stored).substr(start, end - start));
    ASSERT_TRUE(event) << start;
    asStored.push_back(*event);
  }
  ASSERT_EQ(asStored.size(), 5u);
  append(stored);
  HookEventLog reader(log, offsetFile);
  reader.trim();
  // Guards the comparison below, which would prove nothing if compaction had not changed the log.
  ASSERT_NE(readFile(log), stored);  // compacted, not left alone
  EXPECT_EQ(reader.readNew(), asStored);
}

// The unfinished tail alone is no reason to rewrite, as compaction would copy it unchanged anyway.
TEST_F(HookEventLogTest, ALogAlreadyInShortFormIsNotRewritten) {
  append(line("Stop", "a") + "1.000\t{\"hook_event_name\":\"Sto");
  const auto before = inode();
  HookEventLog(log, offsetFile).trim();
  EXPECT_EQ(inode(), before);
  EXPECT_FALSE(fs::exists(offsetFile));
}

TEST_F(HookEventLogTest, AFailedRewriteKeepsTheLogAndTheCommittedOffset) {
  // Renames: the committed offset, then 0, then the log (failing), then the offset put back.
  struct FailsTheThirdRename : FileSystem {
    int renames = 0;
    std::optional<int> injectedFailure(Call call) override {
      // The counter goes up only for renames, because the first condition short-circuits, and only
      // the third one fails; the rename that puts the offset back succeeds.
      if (call == Call::rename && ++renames == 3) return EIO;
      return std::nullopt;
    }
  } files;
  const std::string a = line("Stop", "a");
  const std::string b = "2\t{\"hook_event_name\":\"Stop\",\"session_id\":\"b\",\"prompt\":\"p\"}\n";
  append(a);
  HookEventLog reader(log, offsetFile, files);
  ASSERT_EQ(reader.readNew().size(), 1u);
  append(b);
  reader.commit();
  EXPECT_EQ(files.renames, 4);
  EXPECT_EQ(readFile(log), a + b);
  // The log still starts with a, so the offset must point past it again. Were the 0 left in place,
  // a restart would deliver a a second time.
  EXPECT_EQ(readFile(offsetFile), std::to_string(a.size()));
  EXPECT_EQ(reader.offset(), a.size());
  EXPECT_EQ(reader.committed(), a.size());
  // The log, the offset file and the lock file; the failed rewrite leaves no temporary file
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 3);

  EXPECT_EQ(sessions(reader.readNew()), std::vector<std::string>{"b"});
  reader.commit();  // the next commit compacts
  EXPECT_EQ(readFile(log), "");
  EXPECT_EQ(readFile(offsetFile), "0");
}

TEST_F(HookEventLogTest, AHeldFileLockPostponesCompaction) {
  const std::string a = line("Stop", "a");
  append(a);
  const int holder = ::open((temp / "hook-events.lock").c_str(), O_RDWR | O_CREAT, 0600);
  // A flock belongs to the open file description, so this lock shuts out the reader even within
  // the same process.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  HookEventLog reader(log, offsetFile, FileSystem::system(), 0);
  ASSERT_EQ(reader.readNew().size(), 1u);
  reader.commit();
  EXPECT_EQ(readFile(log), a);
  // The commit itself counts although compaction could not run: the offset is stored past a, and
  // the log keeps the line.
  EXPECT_EQ(readFile(offsetFile), std::to_string(a.size()));
  EXPECT_EQ(reader.committed(), a.size());

  ::close(holder);
  // The lock is free now, but a commit without new events returns early, so the postponed
  // compaction waits for the next event.
  reader.commit();  // nothing new read: still nothing happens
  EXPECT_EQ(readFile(log), a);
  const std::string b = line("SessionEnd", "b");
  append(b);
  EXPECT_EQ(sessions(reader.readNew()), std::vector<std::string>{"b"});
  reader.commit();
  // One compaction removes both lines, the one left over from the locked commit and the new one.
  EXPECT_EQ(readFile(log), "");
  EXPECT_EQ(readFile(offsetFile), "0");
  EXPECT_EQ(reader.offset(), 0u);
}

TEST_F(HookEventLogTest, WithoutAnOffsetFileNothingIsStored) {
  append(line("Stop", "a"));
  HookEventLog reader(log, std::nullopt);
  ASSERT_EQ(reader.readNew().size(), 1u);
  reader.commit();
  EXPECT_EQ(readFile(log), "");
  // The log and the lock file are all there is, so no offset was written anywhere.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2);
}

// One line that is nested too deep must not take its neighbours with it: reading gives the events
// before and after it, and compaction removes just that line.
TEST_F(HookEventLogTest, ALineNestedTooDeepIsSkippedAndCompactedAway) {
  std::vector<std::pair<std::string, std::string>> logs = {
      {readFile(TEST_FIXTURES_DIR "/hook-events-nested-65.jsonl"),
       "1700000000.000\t{\"hook_event_name\":\"Stop\",\"session_id\":\"before\"}\n"
       "1700000002.000\t{\"hook_event_name\":\"Stop\",\"session_id\":\"after\"}\n"}};
  for (const auto depth : tooDeepDepths)
    logs.emplace_back(
        line("Stop", "before") +
            R"(1.000	{"hook_event_name":"Stop","session_id":"deep","active_background_tasks":)" +
            nestedArrays(depth - 1) + "}\n" + line("Stop", "after"),
        line("Stop", "before") + line("Stop", "after"));
  for (const auto& [stored, compacted] : logs) {
    writeFile(log, stored);
    // The commit in the previous round stored 0, so each round starts at the beginning of its log.
    HookEventLog reader(log, offsetFile);
    EXPECT_EQ(sessions(reader.readNew()), (std::vector<std::string>{"before", "after"}));
    reader.commit();
    EXPECT_EQ(readFile(log), "");
    writeFile(log, stored);
    // Starts without an offset and commits nothing, so the compacted log still shows both good
    // lines, whereas after the commit above it was empty.
    HookEventLog restarted(log, std::nullopt);
    restarted.trim();
    EXPECT_EQ(readFile(log), compacted);
  }
}

TEST_F(HookEventLogTest, UnreadableLogGivesNothingAndKeepsTheOffset) {
  append(line("Stop", "a"));
  // Fails each step of a read in turn. An error must look like no news: no events and an unmoved
  // offset, so that the next read delivers the line once the call works again.
  for (const Call call : {Call::open, Call::fstat, Call::lseek, Call::read}) {
    FailingFileSystem files;
    HookEventLog reader(log, std::nullopt, files);
    files.fail(call, EIO);
    EXPECT_TRUE(reader.readNew().empty()) << static_cast<int>(call);
    EXPECT_EQ(reader.offset(), 0u);
    files.heal(call);
    EXPECT_EQ(reader.readNew().size(), 1u) << static_cast<int>(call);
  }
}

}  // namespace
