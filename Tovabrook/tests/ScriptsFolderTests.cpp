#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileMode.h"
#include "FileText.h"
#include "Platform/ScriptsFolder.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets the entry's own change time (a link's, not its target's) this many seconds back.
void age(const fs::path& path, int seconds) {
  timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

std::vector<std::string> newFiles(const fs::path& folder) {
  static const std::regex name(
      "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\.command");
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (std::regex_match(entry.path().filename().string(), name))
      found.push_back(entry.path().string());
  return found;
}

TEST(ScriptsFolder, MakesThePrivateFolderAndAnExecutableFile) {
  const TempDir dir;
  const fs::path folder = dir.path() / "support/terminal-scripts";
  const auto file = ScriptsFolder::write(folder.string(), "#!/bin/sh\nexit 0\n");
  ASSERT_TRUE(file);
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(newFiles(folder), std::vector<std::string>{*file});
  EXPECT_EQ(modeOf(*file), 0700u);
  EXPECT_EQ(readFile(*file), "#!/bin/sh\nexit 0\n");
}

TEST(ScriptsFolder, PrunesOnlyStaleRegularCommandFiles) {
  const TempDir dir;
  const fs::path folder = dir.path() / "scripts";
  fs::create_directories(folder / "D.command");
  writeFile(folder / "D.command/inside", "kept");
  writeFile(dir.path() / "target", "kept");
  for (const char* name : {"A.command", "B.command", "notes.txt"}) writeFile(folder / name, "x");
  fs::create_symlink(dir.path() / "target", folder / "E.command");
  age(folder / "A.command", 30);
  for (const char* name : {"B.command", "notes.txt", "D.command", "E.command"})
    age(folder / name, 90);

  const auto first = ScriptsFolder::write(folder.string(), "one");
  ASSERT_TRUE(first);
  EXPECT_FALSE(fs::exists(folder / "B.command"));
  for (const char* name : {"A.command", "notes.txt", "D.command/inside"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_TRUE(fs::is_symlink(folder / "E.command"));
  EXPECT_EQ(readFile(dir / "target"), "kept");

  const auto second = ScriptsFolder::write(folder.string(), "two");
  ASSERT_TRUE(second);
  EXPECT_EQ(newFiles(folder).size(), 2u);
  EXPECT_NE(*first, *second);
}

TEST(ScriptsFolder, NarrowsAWideFolderAndRefusesALink) {
  const TempDir dir;
  const fs::path wide = dir.path() / "wide";
  fs::create_directory(wide);
  ::chmod(wide.c_str(), 0777);
  EXPECT_TRUE(ScriptsFolder::write(wide.string(), "x"));
  EXPECT_EQ(modeOf(wide), 0700u);

  const fs::path elsewhere = dir.path() / "elsewhere";
  fs::create_directory(elsewhere);
  fs::create_symlink(elsewhere, dir.path() / "link");
  EXPECT_EQ(ScriptsFolder::write((dir.path() / "link").string(), "x"), std::nullopt);
  EXPECT_TRUE(fs::is_empty(elsewhere));

  writeFile(dir.path() / "file", "");
  EXPECT_EQ(ScriptsFolder::write(dir / "file", "x"), std::nullopt);
}

TEST(ScriptsFolder, RefusesAnotherUsersFolder) {
  const TempDir dir;
  const fs::path folder = dir.path() / "theirs";
  fs::create_directory(folder);
  if (::chown(folder.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "giving a folder away needs root";
  EXPECT_EQ(ScriptsFolder::write(folder.string(), "x"), std::nullopt);
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
