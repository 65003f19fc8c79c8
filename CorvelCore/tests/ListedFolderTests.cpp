/*
 * Tests a folder handle that lists a directory once and then stats names relative to it. Results
 * are compared with a plain stat of the full path. The fake file system counts calls and injects
 * errors, while the process's own descriptor table shows how long the folder stays open.
 */
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Files/ListedFolder.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

// The iteration opens a descriptor of its own, which is counted too. It is there in every count,
// so comparing two results cancels it out.
long openDescriptors() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

TEST(ListedFolder, StatsWhatIsBelowTheFolderAsAStatOfItsPathWould) {
  TempDir temp;
  writeFile(temp / "file", "12345");
  fs::create_directory(temp / "job");
  writeFile(temp / "job/state.json", "{}");
  fs::create_symlink(temp / "file", temp / "link");
  FailingFileSystem files;
  const ListedFolder folder(files, temp.path());
  ASSERT_EQ(folder.listing().entries.size(), 3u);
  const char* const relatives[] = {"file", "job/state.json", "link", "job", "absent"};
  for (const char* relative : relatives) {
    struct stat below {};
    struct stat direct {};
    const int byFolder = folder.stat(relative, &below);
    const int byPath = ::stat((temp / relative).c_str(), &direct);
    EXPECT_EQ(byFolder, byPath) << relative;
    if (byPath != 0) continue;
    EXPECT_EQ(below.st_ino, direct.st_ino) << relative;
    EXPECT_EQ(below.st_size, direct.st_size) << relative;
  }
  // The five names include "absent": a failed lookup counts as well. The direct ::stat calls
  // bypass `files` and add nothing.
  EXPECT_EQ(files.calls(Call::stat), 5) << "each counted as a stat";

  // "file" exists and was found above, so the -1 can only come from the injected error, and errno
  // has to arrive unchanged.
  files.fail(Call::stat, EIO);
  struct stat status {};
  EXPECT_EQ(folder.stat("file", &status), -1);
  EXPECT_EQ(errno, EIO);
}

TEST(ListedFolder, KeepsTheFolderOpenOnlyWhileItLivesAndOnlyWhenListed) {
  TempDir temp;
  writeFile(temp / "file", "");
  const long before = openDescriptors();
  {
    const ListedFolder missing(FileSystem::system(), temp / "absent");
    EXPECT_EQ(missing.listing().outcome, DirectoryListing::Outcome::missing);
    EXPECT_EQ(openDescriptors(), before);
    struct stat status {};
    EXPECT_EQ(missing.stat("file", &status), -1);
    // EBADF rather than ENOENT: with no folder open, the lookup fails on the descriptor before the
    // name matters.
    EXPECT_EQ(errno, EBADF);
  }
  {
    const ListedFolder listed(FileSystem::system(), temp.path());
    EXPECT_EQ(listed.listing().outcome, DirectoryListing::Outcome::listed);
    EXPECT_EQ(openDescriptors(), before + 1);
  }
  EXPECT_EQ(openDescriptors(), before);
}

}  // namespace
