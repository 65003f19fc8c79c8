/*
 * Runs HookRecord::append and HookRecord::lock on real files in temporary folders. The tests cover
 * what append creates and with which modes, when it empties the log, and that it fails without
 * writing when it can't get the lock or finds something other than a plain file. The lock tests
 * hold the lock themselves, through a descriptor of their own or a child process.
 */
#include <chrono>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileText.h"
#include "HookRecord.h"
#include "TempDir.h"

namespace {

// Masks off the file type and keeps the permission bits. The struct starts zeroed, so a missing
// path gives 0, which matches none of the modes expected here.
mode_t modeOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

const std::string kLine = "1.000\t{\"hook_event_name\":\"Stop\",\"session_id\":\"s\"}\n";

TEST(HookRecordAppend, CreatesPrivateFolderAndFiles) {
  TempDir temp;
  const std::string dir = temp / "a/b/Tovabrook";
  ASSERT_TRUE(HookRecord::append(kLine, dir, 2));
  ASSERT_TRUE(HookRecord::append(kLine, dir, 2));
  // The second call finds the folder and both files in place and has to add to the log, not
  // replace it.
  EXPECT_EQ(readFile(dir + "/hook-events.jsonl"), kLine + kLine);
  EXPECT_EQ(modeOf(dir), 0700u);
  EXPECT_EQ(modeOf(temp / "a"), 0700u);
  EXPECT_EQ(modeOf(dir + "/hook-events.jsonl"), 0600u);
  EXPECT_EQ(modeOf(dir + "/hook-events.lock"), 0600u);
  // The lock file is there to be locked and never receives any data.
  EXPECT_EQ(readFile(dir + "/hook-events.lock"), "");
}

TEST(HookRecordAppend, ExistingModesAreKept) {
  TempDir temp;
  const std::string dir = temp / "d";
  ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
  writeFile(dir + "/hook-events.jsonl", "");
  ::chmod((dir + "/hook-events.jsonl").c_str(), 0644);
  // The private modes are for what append creates itself; a folder or log that was there before
  // keeps its own.
  ASSERT_TRUE(HookRecord::append(kLine, dir, 2));
  EXPECT_EQ(modeOf(dir), 0755u);
  EXPECT_EQ(modeOf(dir + "/hook-events.jsonl"), 0644u);
}

TEST(HookRecordAppend, EmptiesTheLogAtTheSizeLimit) {
  // The size is judged before the line is written. One byte under the limit the line is still
  // added, which carries the log past the limit; exactly at the limit the old contents go first
  // and the new line is all that remains.
  for (const std::uint64_t size : {HookRecord::maxLogBytes - 1, HookRecord::maxLogBytes}) {
    TempDir temp;
    const std::string log = temp / "hook-events.jsonl";
    writeFile(log, std::string(size, 'x'));
    ASSERT_TRUE(HookRecord::append(kLine, temp.path().string(), 2));
    const std::string contents = readFile(log);
    if (size < HookRecord::maxLogBytes) {
      EXPECT_EQ(contents.size(), size + kLine.size());
      EXPECT_TRUE(contents.ends_with(kLine));
    } else {
      EXPECT_EQ(contents, kLine);
    }
  }
}

TEST(HookRecordAppend, FailsWhenTheFolderCannotBeMade) {
  TempDir temp;
  // A plain file stands where a parent folder would have to be, so the folder can't be created.
  writeFile(temp / "file", "");
  EXPECT_FALSE(HookRecord::append(kLine, temp / "file/Tovabrook", 2));
}

TEST(HookRecordAppend, GivesUpOnAHeldLockAfterTheTimeout) {
  TempDir temp;
  const std::string dir = temp.path().string();
  writeFile(temp / "hook-events.jsonl", "old\n");
  // A flock belongs to the open file, not to the process, so this descriptor shuts out the one
  // append opens even though both are in the same process.
  const int holder = ::open((temp / "hook-events.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(HookRecord::append(kLine, dir, 2));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, 1.99);
  EXPECT_LT(waited, 2.5);
  // Without the lock nothing may be written, so the old line is still alone.
  EXPECT_EQ(readFile(temp / "hook-events.jsonl"), "old\n");

  EXPECT_FALSE(HookRecord::lock(temp / "hook-events.lock", 0.05));
  ::close(holder);
  // Closing the holder released its lock. A successful call hands over an open descriptor that the
  // caller has to close, and closing it lets the next one in.
  const auto fd = HookRecord::lock(temp / "hook-events.lock", 0.05);
  ASSERT_TRUE(fd);
  ::close(*fd);
}

TEST(HookRecordLock, WaitsForARelease) {
  TempDir temp;
  const std::string path = temp / "hook-events.lock";
  const int holder = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  // After the fork both processes share one lock, which lasts until the last copy of the
  // descriptor is closed. That happens when the child exits after 0.1 seconds, well inside the 2
  // seconds allowed below.
  const pid_t child = ::fork();
  if (child == 0) {
    ::usleep(100'000);
    ::_exit(0);  // the inherited descriptor shares the lock; the parent releases below
  }
  ::close(holder);  // the child still holds it until it exits
  const auto fd = HookRecord::lock(path, 2);
  ASSERT_TRUE(fd);
  ::close(*fd);
  ::waitpid(child, nullptr, 0);
}

// A named pipe in the log's or the lock's place, with or without a reader, is refused at once
// and left as it is: it must neither hold the helper nor receive the line.
TEST(HookRecordAppend, RefusesANamedPipeInPlaceOfItsFiles) {
  for (const std::string name : {"hook-events.jsonl", "hook-events.lock"}) {
    for (const bool reader : {false, true}) {
      TempDir temp;
      const std::string pipe = temp / name;
      ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
      // O_NONBLOCK lets the read end open with no writer present; a plain open would wait for one.
      const int readEnd = reader ? ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK) : -1;
      const auto started = std::chrono::steady_clock::now();
      EXPECT_FALSE(HookRecord::append(kLine, temp.path().string(), 0.2)) << name << reader;
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
      if (reader) {
        char byte = 0;
        // Zero is end of file: no bytes are waiting and no writer still has the pipe open.
        EXPECT_EQ(::read(readEnd, &byte, 1), 0) << name;  // nothing was written into it
        ::close(readEnd);
      }
    }
  }
}

TEST(HookRecordLock, FailsAtOnceWhenTheFileCannotBeOpened) {
  TempDir temp;
  EXPECT_FALSE(HookRecord::lock(temp / "missing/hook-events.lock", 5));
}

}  // namespace
