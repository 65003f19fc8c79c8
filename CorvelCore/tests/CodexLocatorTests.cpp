/*
 * Checks the search for the codex executable: the absolute folders of a PATH in order, then a
 * fallback path. Most tests pass in a recorder that stands in for the file check, so they can
 * assert which paths were tried as well as the answer; the last uses real files and the built-in
 * check.
 */
#include <gtest/gtest.h>

#include <set>

#include "Codex/CodexLocator.h"
#include "Scripts.h"
#include "TempDir.h"

namespace {

// Records what was asked, and answers true for the given paths.
struct Executables {
  // With no paths given, every question is answered false.
  explicit Executables(std::set<std::string> paths = {}) : present(std::move(paths)) {}
  std::set<std::string> present;
  std::vector<std::string> asked;
  // The returned function keeps a pointer to this object, so the object must outlive the search.
  Files::IsExecutable test() {
    return [this](const std::string& path) {
      asked.push_back(path);
      return present.contains(path);
    };
  }
};

TEST(CodexLocator, TheFirstAbsoluteFolderOfThePATHThatHoldsCodex) {
  Executables executables({"/b/codex", "/c/codex", "/opt/Codex/codex"});
  // "/b//" is tried as /b/codex and ends the search, so /c is not asked about even though it holds
  // codex too.
  EXPECT_EQ(
      CodexLocator::find("::relative:./b:/a/:/b//:/c", "/opt/Codex/codex", executables.test()),
      "/b/codex");
  EXPECT_EQ(executables.asked, (std::vector<std::string>{"/a/codex", "/b/codex"}))
      << "relative and empty parts are never tried; trailing slashes make no difference";
}

TEST(CodexLocator, TheFallbackOnlyWhenNoFolderHoldsIt) {
  // The relative path is marked as present, so only skipping that folder leads to the fallback.
  Executables executables({"relative/codex", "/opt/Codex/codex"});
  EXPECT_EQ(CodexLocator::find("relative:/usr/bin", "/opt/Codex/codex", executables.test()),
            "/opt/Codex/codex");
  EXPECT_EQ(executables.asked, (std::vector<std::string>{"/usr/bin/codex", "/opt/Codex/codex"}));
  Executables none;
  EXPECT_EQ(CodexLocator::find(std::nullopt, "/opt/Codex/codex", none.test()), std::nullopt);
  EXPECT_EQ(CodexLocator::find(std::nullopt, "/opt/Codex/codex", executables.test()),
            "/opt/Codex/codex");
  // The root must give "/codex", not "codex" or "//codex", once trailing slashes are dropped.
  Executables atRoot({"/codex"});
  EXPECT_EQ(CodexLocator::find("/", "", atRoot.test()), "/codex");
}

TEST(CodexLocator, AnEmptyFallbackIsNeverTried) {
  Executables executables({""});
  EXPECT_EQ(
      CodexLocator::find(std::nullopt, std::string(CodexLocator::bundledPath), executables.test()),
      std::nullopt);
  EXPECT_TRUE(executables.asked.empty());
}

TEST(CodexLocator, OnlyAnExecutableRegularFileCounts) {
  TempDir folder;
  const auto withFolder = folder / "folder";
  const auto withPlain = folder / "plain";
  const auto withScript = folder / "script";
  const auto withLink = folder / "link";
  std::filesystem::create_directories(withFolder + "/codex");
  std::filesystem::create_directories(withPlain);
  writeFile(withPlain + "/codex", "#!/bin/sh\n");
  std::filesystem::create_directories(withScript);
  const auto script = writeScript(withScript + "/codex", "exit 0\n");
  std::filesystem::create_directories(withLink);
  std::filesystem::create_symlink(script, withLink + "/codex");

  // A folder named codex and a file without the execute bit are passed over. A link to a script
  // counts, and the answer is the link's own path, not its target.
  EXPECT_EQ(CodexLocator::find(withFolder + ":" + withPlain + ":" + withLink, ""),
            withLink + "/codex");
  EXPECT_EQ(CodexLocator::find(withFolder + ":" + withPlain, ""), std::nullopt);
}

}  // namespace
