/*
 * Checks how folder paths are normalized as text, and how hidden folders, the provider flags and
 * the project flag together decide whether a session is hidden. Folder lists mostly enter through
 * make, which normalizes and filters them; tests about flags build the struct directly. The last
 * test uses normalized paths as grouping keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Visibility/SessionVisibility.h"

namespace {

constexpr std::string_view home = "/home/kim";

// All three flags are on, so only the folders can hide a session made visible by this helper.
SessionVisibility hiding(std::vector<std::string> folders) {
  return SessionVisibility::make(true, true, true, folders, home);
}

// A ".." removes the component before it. Above the root it is dropped, so "/../.." gives "/", but
// a relative path has to keep it once nothing is left to remove: in "a/../.." the first one
// cancels "a" and the second stays.
TEST(SessionVisibility, NormalizesPathsLexically) {
  // The tilde is expanded only when it is the whole first component, which leaves "~kim/x" and
  // "/a/~/b" alone. A relative path that cancels out becomes ".", while an empty one stays empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/a/b/", "/a/b"},
      {"/a//b///", "/a/b"},
      {"/", "/"},
      {"//", "/"},
      {"/a/./b/.", "/a/b"},
      {"/a/b/../c", "/a/c"},
      {"/../..", "/"},
      {"/a/..", "/"},
      {"~", "/home/kim"},
      {"~/", "/home/kim"},
      {"~/x/../y", "/home/kim/y"},
      {"~kim/x", "~kim/x"},
      {"/a/~/b", "/a/~/b"},
      {"work", "work"},
      {"work/", "work"},
      {"./work/../src", "src"},
      {"../up", "../up"},
      {"a/../..", ".."},
      {"a/..", "."},
      {"", ""},
  };
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(SessionVisibility::normalize(path, home), expected) << path;
}

TEST(SessionVisibility, WithoutAHomeTheTildeStaysAsWritten) {
  // The trailing slash still goes, even though the tilde cannot be expanded.
  EXPECT_EQ(SessionVisibility::normalize("~/x/"), "~/x");
  EXPECT_EQ(SessionVisibility::normalize("~/x/", "/home/kim/"), "/home/kim/x");
}

TEST(SessionVisibility, KeepsOnlyAbsoluteNormalizedFolders) {
  // Five inputs leave three folders: "/a/b/" and "/a/b" become the same entry, "~/x" is expanded
  // against the home, and "work" is dropped because it is relative.
  const auto visibility = hiding({"/a/b/", "~/x", "work", "/", "/a/b"});
  EXPECT_EQ(visibility.hiddenFolders, (std::set<std::string>{"/", "/a/b", "/home/kim/x"}));
  EXPECT_TRUE(visibility.showClaudeSessions);

  const auto flags = SessionVisibility::make(false, true, false, {}, home);
  EXPECT_EQ(flags, (SessionVisibility{false, true, false, {}}));
}

TEST(SessionVisibility, IsInsideTheFolderOrBelowIt) {
  struct Case {
    std::string path, folder;
    bool inside;
  };
  // Both sides are normalized before they are compared: "/a/../b" is "/b" and so outside,
  // "/a/x/.." is "/a" and so inside. The match is by whole components, which keeps "/ab" out of
  // "/a". The root contains every absolute path here, and an empty folder contains nothing.
  const std::vector<Case> cases = {
      {"/a", "/a", true},   {"/a/", "/a", true},      {"/a/b", "/a/", true},
      {"/ab", "/a", false}, {"/", "/a", false},       {"/anything", "/", true},
      {"/", "/", true},     {"/a/../b", "/a", false}, {"/a/x/..", "/a", true},
      {"/a/b", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SessionVisibility::isInside(c.path, c.folder), c.inside)
        << c.path << " in " << c.folder;
}

TEST(SessionVisibility, HidesSessionsInAndBelowHiddenFolders) {
  const auto visibility = hiding({"/a"});
  for (const char* cwd : {"/a", "/a/", "/a/b", "/a//b/../c"})
    EXPECT_TRUE(visibility.hides(cwd, false, SessionProvider::claude)) << cwd;
  for (const char* cwd : {"/ab", "/b", "", "a"})
    EXPECT_FALSE(visibility.hides(cwd, false, SessionProvider::claude)) << cwd;

  const auto root = hiding({"/"});
  EXPECT_TRUE(root.hides("/x/y", false, SessionProvider::claude));
  EXPECT_TRUE(root.hides("/", false, SessionProvider::codex));
  // An empty folder is not taken for the root, so a session without one stays visible even when
  // "/" is hidden.
  EXPECT_FALSE(root.hides("", false, SessionProvider::claude));
}

TEST(SessionVisibility, ProvidersAndProjectSessionsHideWhateverTheFolder) {
  const SessionVisibility noCodex{true, false, true, {}};
  EXPECT_TRUE(noCodex.hides("/w", false, SessionProvider::codex));
  // The provider flag applies before any folder matters, so even a session without a folder is
  // hidden.
  EXPECT_TRUE(noCodex.hides("", false, SessionProvider::codex));
  EXPECT_FALSE(noCodex.hides("/w", true, SessionProvider::claude));
  EXPECT_TRUE(noCodex.shows(SessionProvider::claude));
  EXPECT_FALSE(noCodex.shows(SessionProvider::codex));

  const SessionVisibility noProjects{true, true, false, {}};
  EXPECT_TRUE(noProjects.hides("/w", true, SessionProvider::claude));
  EXPECT_FALSE(noProjects.hides("/w", false, SessionProvider::claude));
  EXPECT_TRUE(noProjects.hidesIgnoringFolders(true, SessionProvider::claude));

  const SessionVisibility folders{true, true, true, {"/w"}};
  // The same session in "/w" is hidden by hides but not here, because this variant leaves the
  // folder list out and looks at the flags alone.
  EXPECT_FALSE(folders.hidesIgnoringFolders(false, SessionProvider::claude));
  EXPECT_TRUE(folders.hides("/w", false, SessionProvider::claude));
}

TEST(SessionVisibility, ShowsNothingOnlyWithBothProvidersOff) {
  EXPECT_TRUE((SessionVisibility{false, false, true, {}}).showsNothing());
  EXPECT_FALSE((SessionVisibility{false, true, true, {}}).showsNothing());
  // One provider is enough to show something; the project flag has no say.
  EXPECT_FALSE((SessionVisibility{true, false, false, {}}).showsNothing());
}

// Every path at or below the scratch folder shares one key, so "/s/scratch/one" is grouped under
// "/s/scratch", while "/s/scratchy" is a sibling with its own key. An empty path has no key.
TEST(SessionVisibility, FolderKeyGroupsTheScratchFolder) {
  const std::optional<std::string> scratch = "/s/scratch/";
  EXPECT_EQ(SessionVisibility::folderKey("", scratch), std::nullopt);
  EXPECT_EQ(SessionVisibility::folderKey("/s/scratch/one", scratch), "/s/scratch");
  EXPECT_EQ(SessionVisibility::folderKey("/s/scratch", scratch), "/s/scratch");
  EXPECT_EQ(SessionVisibility::folderKey("/s/scratchy", scratch), "/s/scratchy");
  EXPECT_EQ(SessionVisibility::folderKey("/w/api/", std::nullopt), "/w/api");
}

}  // namespace
