/*
 * Checks how a damaged file is moved out of the way, to its own name plus a suffix built from the
 * number passed in. True means the path is free afterwards; false leaves the file in place, with
 * the reason in errno.
 */
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Files/Files.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Call = FileSystem::Call;

// Both 1700 and 1700-1 are taken, so the counter goes on to 2.
TEST(FilesSetAside, TakesTheFirstFreeNameAndNeverReplacesOne) {
  TempDir temp;
  const std::string path = temp / "settings.json";
  writeFile(temp / "settings.json.corrupt-1700", "older");
  writeFile(temp / "settings.json.corrupt-1700-1", "oldest");
  writeFile(path, "{damaged");

  ASSERT_TRUE(Files::setAside(FileSystem::system(), path, 1700));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(readFile(temp / "settings.json.corrupt-1700"), "older");
  EXPECT_EQ(readFile(temp / "settings.json.corrupt-1700-1"), "oldest");
  EXPECT_EQ(readFile(temp / "settings.json.corrupt-1700-2"), "{damaged");
}

TEST(FilesSetAside, AnAbsentFileNeedsNothing) {
  TempDir temp;
  EXPECT_TRUE(Files::setAside(FileSystem::system(), temp / "missing.json", 5));
  EXPECT_TRUE(Files::setAside(FileSystem::system(), temp / "missing/below.json", 5));
  EXPECT_TRUE(fs::is_empty(temp.path()));
}

// A stat refused with EACCES does not prove the file absent, so it must not count as success the
// way a missing file does. Each case gets a new FailingFileSystem, so the first failure cannot
// affect the second.
TEST(FilesSetAside, FailsWhileTheFileMayStillBeThere) {
  TempDir temp;
  const std::string path = temp / "registry.json";
  writeFile(path, "[");
  struct Case {
    Call call;
    int error;
  };
  for (const auto& [call, error] : {Case{Call::stat, EACCES}, Case{Call::renameNoReplace, EXDEV}}) {
    FailingFileSystem files;
    files.fail(call, error);
    EXPECT_FALSE(Files::setAside(files, path, 9));
    EXPECT_EQ(errno, error);
    EXPECT_EQ(readFile(path), "[");
    EXPECT_FALSE(fs::exists(temp / "registry.json.corrupt-9"));
  }
}

}  // namespace
