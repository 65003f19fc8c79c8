/*
 * Runs the file helpers on real files in temporary folders, either through the system's calls or
 * through a FailingFileSystem, where a test picks the call that fails and its errno. Helpers
 * report failure by their result (false, empty, -1 or non-zero), and several tests also check that
 * errno still holds the cause when the helper returns, after any cleanup.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Files/Files.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

// Counts whatever lies in the folder, so a leftover temporary file shows up without the test
// knowing its name.
std::size_t entriesIn(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// The old file has mode 0644, so ending at 0600 shows that the mode comes from the argument and
// not from the file replaced.
TEST(FilesWriteAtomically, ReplacesWithTheFinalModeAndLeavesNoTemporary) {
  TempDir temp;
  const std::string path = temp / "registry.json";
  writeFile(path, "old");
  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(Files::writeAtomically(FileSystem::system(), path, "new contents", 0600));
  EXPECT_EQ(readFile(path), "new contents");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entriesIn(temp.path()), 1u);
}

// The new contents must be complete in another file before the rename touches the target. A
// failure at any of these steps therefore leaves "old" readable, and the single entry left is the
// target itself.
TEST(FilesWriteAtomically, AnyFailingStepLeavesTheTargetAndNoTemporary) {
  for (const Call call : {Call::open, Call::write, Call::fsync, Call::close, Call::rename}) {
    TempDir temp;
    const std::string path = temp / "log";
    writeFile(path, "old");
    FailingFileSystem files;
    files.fail(call, EIO);
    EXPECT_FALSE(Files::writeAtomically(files, path, "new", 0600)) << static_cast<int>(call);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(entriesIn(temp.path()), 1u);
  }
}

// The first three writes fail with EINTR and the fourth goes through. An interrupted write must be
// repeated, not reported as a failure.
TEST(FilesWriteAtomically, RetriesInterruptedWrites) {
  TempDir temp;
  struct OnceInterrupted : FailingFileSystem {
    int interruptions = 0;
    std::optional<int> injectedFailure(Call call) override {
      if (call == Call::write && interruptions++ < 3) return EINTR;
      return std::nullopt;
    }
  } interrupted;
  ASSERT_TRUE(Files::writeAtomically(interrupted, temp / "f", "abc", 0600));
  EXPECT_EQ(readFile(temp / "f"), "abc");
}

TEST(FilesRead, WholeFileLimitAndFailures) {
  TempDir temp;
  writeFile(temp / "f", std::string(100'000, 'x'));
  EXPECT_EQ(Files::read(FileSystem::system(), temp / "f")->size(), 100'000u);
  // The limit is inclusive: 100,000 bytes pass a limit of 100,000 but fail one of 99,999, giving
  // no result rather than a cut-off text.
  EXPECT_EQ(Files::read(FileSystem::system(), temp / "f", 100'000)->size(), 100'000u);
  EXPECT_FALSE(Files::read(FileSystem::system(), temp / "f", 99'999));
  EXPECT_FALSE(Files::read(FileSystem::system(), temp / "missing"));
  FailingFileSystem files;
  files.fail(Call::read, EIO, 1);
  EXPECT_FALSE(Files::read(files, temp / "f"));
}

// A caller can tell the end of the file from an error: an offset past the end gives an empty
// string, a failed pread gives nullopt. From offset 7 only three of the 100 bytes asked for exist,
// so "789" comes back.
TEST(FilesReadAt, ReadsARangeShortAtTheEndAndFailsOnAFailedRead) {
  TempDir temp;
  writeFile(temp / "f", "0123456789");
  FailingFileSystem files;
  const int fd = ::open((temp / "f").c_str(), O_RDONLY);
  EXPECT_EQ(Files::readAt(files, fd, 2, 3), "234");
  EXPECT_EQ(Files::readAt(files, fd, 7, 100), "789");
  EXPECT_EQ(Files::readAt(files, fd, 20, 5), "");
  EXPECT_EQ(Files::readAt(files, fd, 0, 0), "");
  files.fail(Call::pread, EIO);
  EXPECT_EQ(Files::readAt(files, fd, 0, 5), std::nullopt);
  ::close(fd);
}

// In ".json" the last dot is also the first character, so there is no extension. In "..json" the
// last dot is the second character, so there is one. Case is kept as written.
TEST(FilesPathExtension, IsTheTextAfterTheLastDotOfANameThatDoesNotStartWithIt) {
  const struct {
    const char* name;
    const char* extension;
  } cases[] = {{"123.json", "json"}, {"a.JSON", "JSON"}, {"a.b.json", "json"}, {"notes", ""},
               {".json", ""},        {"a.", ""},         {"..json", "json"}};
  for (const auto& c : cases) EXPECT_EQ(Files::pathExtension(c.name), c.extension) << c.name;
}

TEST(FilesCreateDirectories, MakesMissingParentsWithTheMode) {
  TempDir temp;
  ASSERT_TRUE(Files::createDirectories(FileSystem::system(), temp / "a/b/c", 0700));
  EXPECT_EQ(fs::status(temp / "a").permissions(), fs::perms::owner_all);
  // Folders that already exist count as success, so callers may repeat the call.
  EXPECT_TRUE(Files::createDirectories(FileSystem::system(), temp / "a/b/c", 0700));
  writeFile(temp / "file", "");
  // A regular file in the middle of the path cannot hold a folder, so this fails.
  EXPECT_FALSE(Files::createDirectories(FileSystem::system(), temp / "file/x", 0700));
  FailingFileSystem files;
  files.fail(Call::mkdir, EACCES);
  EXPECT_FALSE(Files::createDirectories(files, temp / "new", 0700));
}

TEST(FilesReadToEnd, ReadsFromTheCurrentPosition) {
  TempDir temp;
  writeFile(temp / "f", "0123456789");
  FailingFileSystem files;
  const int fd = files.open(temp / "f", O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(files.lseek(fd, 4, SEEK_SET), 4);
  EXPECT_EQ(Files::readToEnd(files, fd), "456789");
  // The read before this one left the position at the end, so nothing remains; that is an empty
  // text, not a failure.
  EXPECT_EQ(Files::readToEnd(files, fd), "");
  // Back at the start ten bytes remain, one more than the limit of 9 in the next call.
  files.lseek(fd, 0, SEEK_SET);
  EXPECT_FALSE(Files::readToEnd(files, fd, 9));
  files.fail(Call::read, EIO);
  EXPECT_FALSE(Files::readToEnd(files, fd));
  files.fail(Call::lseek, EIO);
  EXPECT_EQ(files.lseek(fd, 0, SEEK_SET), -1);
  files.close(fd);
}

TEST(FilesWriteAtomically, GivesTheExactModeWhateverTheUmask) {
  TempDir temp;
  // With this umask, creating a file with 0755 yields only 0500, so the mode given at creation is
  // not enough. The umask belongs to the whole process, so it is put back before an assertion can
  // leave the test.
  const mode_t former = ::umask(0277);
  const bool written = Files::writeAtomically(FileSystem::system(), temp / "helper", "x", 0755);
  ::umask(former);
  ASSERT_TRUE(written);
  struct stat status {};
  ASSERT_EQ(::stat((temp / "helper").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0755u);
}

// The second call must fail with EEXIST and keep "first". The one entry at the end shows that
// neither call left a temporary file behind.
TEST(FilesWriteNew, NeverReplacesAnExistingFile) {
  TempDir temp;
  const std::string path = temp / "settings.json.backup";
  ASSERT_TRUE(Files::writeNew(FileSystem::system(), path, "first", 0600));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(Files::writeNew(FileSystem::system(), path, "second", 0600));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(readFile(path), "first");
  EXPECT_EQ(entriesIn(temp.path()), 1u);
}

// EINVAL is how a rename that must not replace reports that the file system does not support the
// flag. The move is then made by linking the new name and removing the old one.
TEST(FilesMoveWithoutReplacing, FallsBackToALinkWhereTheFlagIsRefused) {
  TempDir temp;
  writeFile(temp / "from", "new");
  FailingFileSystem files;
  files.fail(Call::renameNoReplace, EINVAL);
  ASSERT_EQ(Files::moveWithoutReplacing(files, temp / "from", temp / "to"), 0);
  EXPECT_EQ(readFile(temp / "to"), "new");
  EXPECT_FALSE(fs::exists(temp / "from"));

  // The fallback keeps the promise not to replace: a link to a name already taken fails with
  // EEXIST, and both files stay as they were.
  writeFile(temp / "again", "other");
  EXPECT_NE(Files::moveWithoutReplacing(files, temp / "again", temp / "to"), 0);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(readFile(temp / "to"), "new");
  EXPECT_EQ(readFile(temp / "again"), "other");
}

// Only a refused flag leads to the link. EXDEV means the two paths lie on different file systems,
// where a hard link would fail too.
TEST(FilesMoveWithoutReplacing, OtherFailuresAreReportedWithoutALink) {
  TempDir temp;
  writeFile(temp / "from", "new");
  FailingFileSystem files;
  files.fail(Call::renameNoReplace, EXDEV);
  EXPECT_NE(Files::moveWithoutReplacing(files, temp / "from", temp / "to"), 0);
  EXPECT_EQ(errno, EXDEV);
  EXPECT_EQ(files.calls(Call::link), 0);
  EXPECT_FALSE(fs::exists(temp / "to"));
}

TEST(FilesResolvedPath, FollowsLinksAndKeepsTheMissingRest) {
  TempDir temp;
  fs::create_directories(temp.path() / "real");
  fs::create_directory_symlink(temp.path() / "real", temp.path() / "link");
  writeFile(temp / "real/file", "");
  fs::create_symlink(temp.path() / "real/file", temp.path() / "real/file-link");
  // The temporary folder may itself lie behind a link, so the expected paths start from its
  // canonical form.
  const std::string base = fs::canonical(temp.path()).string();
  auto& files = FileSystem::system();
  EXPECT_EQ(Files::resolvedPath(files, temp / "link/file-link"), base + "/real/file");
  // The part that exists is resolved through the link; the names that do not exist yet are
  // appended unchanged.
  EXPECT_EQ(Files::resolvedPath(files, temp / "link/missing/settings.json"),
            base + "/real/missing/settings.json");
  EXPECT_EQ(Files::resolvedPath(files, temp / "real/./../link/file"), base + "/real/file");
}

// Opening a pipe for reading normally waits for a writer. None ever comes here, so a blocking open
// would hang this test instead of failing it.
TEST(FilesRead, OnlyRegularFilesWithinTheLimitAndNeverBlockingOnAPipe) {
  TempDir temp;
  writeFile(temp / "small", "abc");
  writeFile(temp / "large", std::string(11, 'x'));
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  fs::create_symlink(temp.path() / "small", temp.path() / "link");
  fs::create_symlink(temp.path() / "fifo", temp.path() / "fifo-link");
  auto& files = FileSystem::system();
  EXPECT_EQ(Files::read(files, temp / "small", 10), "abc");
  EXPECT_EQ(Files::read(files, temp / "link", 10), "abc");
  EXPECT_EQ(Files::read(files, temp / "large", 11), std::string(11, 'x'));
  const struct {
    std::string path;
    int error;
  } refused[] = {{temp / "large", EFBIG},        {temp / "fifo", EINVAL},
                 {temp / "fifo-link", EINVAL},   {"/dev/null", EINVAL},
                 {temp.path().string(), EISDIR}, {temp / "missing", ENOENT}};
  for (const auto& [path, error] : refused) {
    // Cleared so that a value left by the row before cannot pass for this one's.
    errno = 0;
    EXPECT_FALSE(Files::read(files, path, 10)) << path;
    EXPECT_EQ(errno, error) << path;
  }
}

TEST(FilesOpenRegular, GivesTheDescriptorAndStatusOfARegularFileOnly) {
  TempDir temp;
  writeFile(temp / "file", "abcd");
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  FailingFileSystem files;
  struct stat status {};
  const int fd = Files::openRegular(files, temp / "file", &status);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(status.st_size, 4);
  // Closed through files, not ::close, so that it counts in the comparison of opens and closes
  // below.
  files.close(fd);
  EXPECT_EQ(Files::openRegular(files, temp / "fifo"), -1);
  // Here the file is already open when fstat fails, so the helper must close it and still return
  // with EIO in errno.
  files.fail(Call::fstat, EIO);
  EXPECT_EQ(Files::openRegular(files, temp / "file"), -1);
  EXPECT_EQ(errno, EIO);
  // Every refused descriptor is closed again.
  EXPECT_EQ(files.calls(Call::open), files.calls(Call::close));
}

// A path below a regular file cannot exist, so it counts as missing too. With EACCES the answer is
// unknown, and the helper then says the file exists, even though this one does not.
TEST(FilesExists, OnlyANoSuchFileAnswerIsFalse) {
  TempDir temp;
  writeFile(temp / "file", "");
  EXPECT_TRUE(Files::exists(FileSystem::system(), temp / "file"));
  EXPECT_FALSE(Files::exists(FileSystem::system(), temp / "missing"));
  EXPECT_FALSE(Files::exists(FileSystem::system(), temp / "file/below"));
  FailingFileSystem files;
  files.fail(Call::stat, EACCES);
  EXPECT_TRUE(Files::exists(files, temp / "missing"));
}

// A slash already at the end is not doubled, which also covers the root.
TEST(FilesChildPath, JoinsWithOneSlash) {
  EXPECT_EQ(Files::childPath("/a/b", "c"), "/a/b/c");
  EXPECT_EQ(Files::childPath("/a/b/", "c"), "/a/b/c");
  EXPECT_EQ(Files::childPath("/", "c"), "/c");
}

}  // namespace
