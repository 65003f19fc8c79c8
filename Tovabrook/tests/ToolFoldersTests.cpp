/*
 * Checks how ToolFolders::of works out the tool folders from an environment, the app's folder and
 * a function that tells which files exist. Each case starts from environment() and changes only
 * what it is about.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "FakeProcessProbe.h"
#include "Model/ToolFolders.h"

namespace {

CorvelEnvironment environment() {
  CorvelEnvironment env(
      "/h/.claude/sessions", "/h/.claude/jobs", "/h/support", std::nullopt, nullptr, nullptr,
      [] { return Instant(0); }, 2, 30, 2, 5);
  env.home = "/h";
  return env;
}

TEST(ToolFolders, TheAgentsFoldersInTheHomeUnlessTheEnvironmentNamesThem) {
  auto env = environment();
  const auto none = [](const std::string&) { return false; };
  EXPECT_EQ(
      ToolFolders::of(env, "/app", none),
      (ToolFolders{"/h/.claude/settings.json", "/h/.claude", "/h/.codex", "/h", std::nullopt}));
  // The folders follow from the two named paths: the settings file's parent, /c/conf, becomes the
  // agent's folder, and /x/tools is the parent of /x/tools/codex.
  env.claudeSettingsURL = "/c/conf/settings.json";
  env.codexDir = "/x/tools/codex";
  EXPECT_EQ(ToolFolders::of(env, "/app", none),
            (ToolFolders{"/c/conf/settings.json", "/c/conf", "/x/tools/codex", "/x/tools",
                         std::nullopt}));
}

TEST(ToolFolders, TheHelperIsTheEnvironmentsElseTheOneBesideTheApp) {
  struct Case {
    std::optional<std::string> fromEnvironment;
    std::string appFolder;
    std::set<std::string> files;
    std::optional<std::string> helper;
  };
  // A helper named by the environment wins even though the file set lacks it. An empty app folder
  // yields none, though the set holds both "corvel-hook" and "/corvel-hook".
  for (const auto& c : {
           Case{"/env/corvel-hook", "/app", {"/app/corvel-hook"}, "/env/corvel-hook"},
           Case{std::nullopt, "/app", {"/app/corvel-hook"}, "/app/corvel-hook"},
           Case{std::nullopt, "/app", {}, std::nullopt},
           Case{std::nullopt, "", {"corvel-hook", "/corvel-hook"}, std::nullopt},
       }) {
    auto env = environment();
    if (c.fromEnvironment) env.hookHelperURL = *c.fromEnvironment;
    const auto exists = [&](const std::string& path) { return c.files.contains(path); };
    EXPECT_EQ(ToolFolders::of(env, c.appFolder, exists).helper, c.helper) << c.appFolder;
  }
}

}  // namespace
