/*
 * Checks that a listing is sorted, gives each entry's own type and tells a missing folder from one
 * that cannot be listed. Real files in a temporary folder cover the ordinary cases, and a file
 * system with injected errors covers those that are hard to bring about.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FailingFileSystem.h"
#include "FileText.h"
#include "Files/DirectoryListing.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Outcome = DirectoryListing::Outcome;

std::vector<std::string> namesOf(const DirectoryListing& listing) {
  std::vector<std::string> names;
  for (const auto& entry : listing.entries) names.push_back(entry.name);
  return names;
}

TEST(DirectoryListing, SortsEveryEntryByNameInByteOrderHiddenOnesIncluded) {
  TempDir temp;
  // Byte order puts the dot first, capitals before small letters, a name before its own extensions
  // and bytes above ASCII last.
  for (const char* name : {"b", "a", ".hidden", "B", "\xc3\xa9", "a.json"})
    writeFile(temp / name, "");
  const auto listing = DirectoryListing::of(FileSystem::system(), temp.path());
  EXPECT_EQ(listing.outcome, Outcome::listed);
  EXPECT_EQ(namesOf(listing),
            (std::vector<std::string>{".hidden", "B", "a", "a.json", "b", "\xc3\xa9"}));
}

TEST(DirectoryListing, TellsEachEntrysOwnTypeWithoutFollowingLinks) {
  TempDir temp;
  fs::create_directory(temp / "folder");
  writeFile(temp / "file", "");
  fs::create_directory_symlink(temp / "folder", temp / "link");
  const auto listing = DirectoryListing::of(FileSystem::system(), temp.path());
  ASSERT_EQ(listing.entries.size(), 3u);
  // Sorting by name gives file, folder, link, so the indexes are fixed. The link leads to a folder
  // but must report itself as a link.
  EXPECT_EQ(listing.entries[0].type, fs::file_type::regular);
  EXPECT_EQ(listing.entries[1].type, fs::file_type::directory);
  EXPECT_EQ(listing.entries[2].type, fs::file_type::symlink);
}

TEST(DirectoryListing, TellsAMissingFolderFromOneThatCannotBeListed) {
  TempDir temp;
  writeFile(temp / "file", "");
  // A link to itself can never be resolved. The path exists, so this is unlistable and not
  // missing.
  fs::create_symlink(temp / "loop", temp / "loop");
  EXPECT_EQ(DirectoryListing::of(FileSystem::system(), temp / "absent").outcome, Outcome::missing);
  // A plain file where a folder is expected counts as missing, just like an absent path.
  EXPECT_EQ(DirectoryListing::of(FileSystem::system(), temp / "file").outcome, Outcome::missing);
  const auto loop = DirectoryListing::of(FileSystem::system(), temp / "loop");
  EXPECT_EQ(loop.outcome, Outcome::unlistable);
  EXPECT_TRUE(loop.entries.empty());

  FailingFileSystem files;
  for (const int error : {EACCES, EIO, EMFILE}) {
    // The folder itself is real and readable, so the outcome comes from the injected error alone.
    files.fail(FileSystem::Call::listDirectory, error);
    EXPECT_EQ(DirectoryListing::of(files, temp.path()).outcome, Outcome::unlistable) << error;
  }
  files.fail(FileSystem::Call::listDirectory, ENOENT);
  EXPECT_EQ(DirectoryListing::of(files, temp.path()).outcome, Outcome::missing);
}

}  // namespace
