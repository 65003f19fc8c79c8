#include <map>

#include <gtest/gtest.h>

#include <unistd.h>

#include "CodexAncestor.h"

namespace {

using CodexAncestor::Proc;

CodexAncestor::Lookup table(std::map<std::int32_t, Proc> processes, int* calls = nullptr) {
  return [processes = std::move(processes), calls](std::int32_t pid) -> std::optional<Proc> {
    if (calls) ++*calls;
    const auto it = processes.find(pid);
    if (it == processes.end()) return std::nullopt;
    return it->second;
  };
}

TEST(CodexAncestorFind, NearestAncestorNamedExactlyCodex) {
  const auto lookup = table({
      {100, {90, "/usr/bin/codex", 1.0}},  // the helper itself is never tested
      {90, {80, "/bin/sh", 2.0}},
      {80, {70, "/opt/codex/bin/codex/", 3.5}},
      {70, {1, "/usr/local/bin/codex", 4.0}},
  });
  EXPECT_EQ(CodexAncestor::find(100, lookup), (HookRecord::CodexProcess{80, 3.5}));
}

TEST(CodexAncestorFind, NamesThatDoNotMatch) {
  for (const char* path : {"/usr/bin/Codex", "/usr/bin/codex-cli", "/usr/bin/xcodex", "codexx"}) {
    const auto lookup = table({{10, {9, "/bin/corvel-hook", 1}}, {9, {1, path, 2}}});
    EXPECT_FALSE(CodexAncestor::find(10, lookup)) << path;
  }
  const auto bare = table({{10, {9, "/bin/corvel-hook", 1}}, {9, {1, "codex", 2}}});
  EXPECT_EQ(CodexAncestor::find(10, bare), (HookRecord::CodexProcess{9, 2}));
}

TEST(CodexAncestorFind, StopsAtProcessOneAtTheDepthAndOnFailedLookups) {
  // pid 1 is never examined even when it would match.
  int calls = 0;
  EXPECT_FALSE(CodexAncestor::find(10, table({{10, {1, "/x", 1}}, {1, {0, "/codex", 1}}}, &calls)));
  EXPECT_EQ(calls, 1);

  std::map<std::int32_t, Proc> chain{{100, {99, "/bin/hook", 1}}};
  for (std::int32_t pid = 99; pid > 90; --pid) chain[pid] = {pid - 1, "/bin/sh", 1};
  chain[91] = {90, "/usr/bin/codex", 9};  // the ninth ancestor: one past the depth
  calls = 0;
  EXPECT_FALSE(CodexAncestor::find(100, table(chain, &calls)));
  EXPECT_EQ(calls, 1 + CodexAncestor::maxDepth);
  chain[92] = {91, "/usr/bin/codex", 8};  // the eighth ancestor still counts
  EXPECT_EQ(CodexAncestor::find(100, table(chain)), (HookRecord::CodexProcess{92, 8}));

  EXPECT_FALSE(CodexAncestor::find(10, table({{10, {9, "/x", 1}}})));
  EXPECT_FALSE(CodexAncestor::find(10, table({})));
}

TEST(CodexAncestorSystemLookup, ReadsThisProcess) {
  const auto self = CodexAncestor::systemLookup(static_cast<std::int32_t>(::getpid()));
  ASSERT_TRUE(self);
  EXPECT_EQ(self->ppid, ::getppid());
  char exe[4096];
  const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe);
  EXPECT_EQ(self->path, std::string(exe, static_cast<std::size_t>(length)));
  const double now = static_cast<double>(::time(nullptr));
  EXPECT_GT(self->start, now - 3600);
  EXPECT_LE(self->start, now + 1);
  EXPECT_EQ(CodexAncestor::systemLookup(::getpid(), *CodexAncestor::bootTime()), self);
}

TEST(CodexAncestorSystemLookup, NonPositiveAndMissingPids) {
  EXPECT_FALSE(CodexAncestor::systemLookup(0));
  EXPECT_FALSE(CodexAncestor::systemLookup(-5));
  EXPECT_FALSE(CodexAncestor::systemLookup(0x3fffffff));
}

TEST(CodexAncestorLastComponent, TrailingSlashesIgnored) {
  EXPECT_EQ(CodexAncestor::lastComponent("/a/b/codex"), "codex");
  EXPECT_EQ(CodexAncestor::lastComponent("/a/b/codex//"), "codex");
  EXPECT_EQ(CodexAncestor::lastComponent("codex"), "codex");
  EXPECT_EQ(CodexAncestor::lastComponent("/"), "");
}

TEST(CodexAncestorParseStat, ReadsAfterTheLastParenthesis) {
  const std::string zeros = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  EXPECT_EQ(CodexAncestor::parseStat("42 (sleep) S 7" + zeros + "126694 0 0\n"),
            (CodexAncestor::Stat{42, 7, 126694}));
  EXPECT_EQ(CodexAncestor::parseStat("42 (a) S 9 (b c)) R 7" + zeros + "5 0\n"),
            (CodexAncestor::Stat{42, 7, 5}));
  for (const std::string& text : {std::string(""), std::string("42 (sleep) S 7 0 0"),
                                  "42 sleep S 7" + zeros + "1", "x (sleep) S 7" + zeros + "1",
                                  "42 (sleep) S -" + zeros + "1", "42 (sleep) S 7" + zeros + "-1"})
    EXPECT_FALSE(CodexAncestor::parseStat(text)) << text;
}

TEST(CodexAncestorProcFrom, TheLookupRuleOverGivenTexts) {
  const std::string stat = "42 (codex) S 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 250 0\n";
  const auto ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
  EXPECT_EQ(CodexAncestor::procFrom(42, stat, "/usr/bin/codex (deleted)", 1000),
            (Proc{7, "/usr/bin/codex", 1000 + 250 / ticks}));
  EXPECT_EQ(CodexAncestor::executablePath("/opt/\xff"), "/opt/\xEF\xBF\xBD");
  EXPECT_FALSE(CodexAncestor::executablePath(" (deleted)"));
  EXPECT_FALSE(CodexAncestor::procFrom(43, stat, "/usr/bin/codex", 1000));  // another pid's record
  EXPECT_FALSE(CodexAncestor::procFrom(42, std::nullopt, "/usr/bin/codex", 1000));
  EXPECT_FALSE(CodexAncestor::procFrom(42, stat, std::nullopt, 1000));
  EXPECT_FALSE(CodexAncestor::procFrom(42, stat, "", 1000));
}

}  // namespace
