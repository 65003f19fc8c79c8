/*
 * Checks which folder resolve picks for runtime files: the given XDG path if it is absolute,
 * otherwise a folder named after the user id inside the temporary folder. That fallback must be a
 * real folder of the user's own with mode 0700, or the result is empty.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "App/RuntimeFolder.h"
#include "FileMode.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using RuntimeFolder::resolve;

TEST(RuntimeFolder, IsXdgRuntimeDirWhenAbsolute) {
  const TempDir temp;
  EXPECT_EQ(resolve("/run/user/1000", ::getuid(), temp.path()), fs::path("/run/user/1000"));
}

TEST(RuntimeFolder, ElseAPrivateFolderOfTheUserInTheTemporaryFolder) {
  const TempDir temp;
  const fs::path expected = temp.path() / ("tovabrook-" + std::to_string(::getuid()));
  // Missing, empty and relative values all lead to the same folder. The first round creates it, so
  // the later ones also show that an existing folder is accepted. The cast gives the list one
  // element type, since nullptr alone would not match the string literals.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "run/user"}) {
    EXPECT_EQ(resolve(unusable, ::getuid(), temp.path()), expected);
    EXPECT_EQ(modeOf(expected), 0700u);
  }
}

TEST(RuntimeFolder, TightensAnOwnFolderOthersCouldEnter) {
  const TempDir temp;
  // mkdir's mode is reduced by the umask, so the chmod after it is what really opens the folder to
  // everyone before resolve narrows it.
  const fs::path folder = temp.path() / ("tovabrook-" + std::to_string(::getuid()));
  ::mkdir(folder.c_str(), 0777);
  ::chmod(folder.c_str(), 0777);
  EXPECT_EQ(resolve(nullptr, ::getuid(), temp.path()), folder);
  EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(RuntimeFolder, RefusesALinkAFileOrAFolderOfAnotherUser) {
  const TempDir temp;
  const fs::path folder = temp.path() / ("tovabrook-" + std::to_string(::getuid()));
  fs::create_directory(temp.path() / "elsewhere");
  // The link leads to a proper folder of the same user, so it is refused for being a link and not
  // for what it points to.
  fs::create_directory_symlink(temp.path() / "elsewhere", folder);
  EXPECT_EQ(resolve(nullptr, ::getuid(), temp.path()), std::nullopt);
  // Removes the link itself and not its target, which frees the name for the regular file tried
  // next.
  fs::remove(folder);
  ::close(::creat(folder.c_str(), 0600));
  EXPECT_EQ(resolve(nullptr, ::getuid(), temp.path()), std::nullopt);
  fs::remove(folder);
  // The folder exists but belongs to this process's user, not to the one asked for.
  const fs::path other = temp.path() / "tovabrook-4242";
  fs::create_directory(other);
  if (::getuid() != 4242) {
    EXPECT_EQ(resolve(nullptr, 4242, temp.path()), std::nullopt);
  }
}

}  // namespace
