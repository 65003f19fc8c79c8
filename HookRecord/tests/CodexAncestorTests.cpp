/*
 * Exercises the walk from a helper process up through its parents to the codex process of its
 * session, and the readers that supply that walk with process data. The find tests use in-memory
 * processes: table() answers the lookups and servers() says which pids are shared servers, and
 * both can count their calls to show how far the walk went. The other tests give literal command
 * lines and stat records to the parsers, or compare the live readers with what the system reports
 * about the test process.
 */
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "CodexAncestor.h"

namespace {

using CodexAncestor::Proc;

// Entries read {parent pid, path, start}. The map moves into the closure, so the lookup owns its
// data, while calls is a plain pointer and must outlive it. A pid with no entry gives nullopt,
// which is how these tests express a failed lookup.
CodexAncestor::Lookup table(std::map<std::int32_t, Proc> processes, int* calls = nullptr) {
  return [processes = std::move(processes), calls](std::int32_t pid) -> std::optional<Proc> {
    if (calls) ++*calls;
    const auto it = processes.find(pid);
    if (it == processes.end()) return std::nullopt;
    return it->second;
  };
}

// Has its own counter, apart from the one in table(), because find should ask this question far
// less often than it looks up processes.
CodexAncestor::SharedServerTest servers(std::set<std::int32_t> pids, int* calls = nullptr) {
  return [pids = std::move(pids), calls](std::int32_t pid) {
    if (calls) ++*calls;
    return pids.contains(pid);
  };
}

// Says no for every pid, so find settles for the nearest codex.
const CodexAncestor::SharedServerTest noServer = servers({});

TEST(CodexAncestorFind, NearestAncestorNamedExactlyCodex) {
  const auto lookup = table({
      {100, {90, "/usr/bin/codex", 1.0}},  // the helper itself is never tested
      {90, {80, "/bin/sh", 2.0}},
      {80, {70, "/opt/codex/bin/codex/", 3.5}},
      {70, {1, "/usr/local/bin/codex", 4.0}},
  });
  // 90 is passed over because its last path component is sh. 80 matches because the trailing slash
  // is ignored, and 70, though also a match, is farther away. The 3.5 is the start time of 80.
  EXPECT_EQ(CodexAncestor::find(100, lookup, noServer), (HookRecord::CodexProcess{80, 3.5}));
}

TEST(CodexAncestorFind, NamesThatDoNotMatch) {
  // The whole last component has to match, with its case: another capital, a suffix, a prefix or
  // one more letter is enough to miss.
  for (const char* path : {"/usr/bin/Codex", "/usr/bin/codex-cli", "/usr/bin/xcodex", "codexx"}) {
    const auto lookup = table({{10, {9, "/bin/corvel-hook", 1}}, {9, {1, path, 2}}});
    EXPECT_FALSE(CodexAncestor::find(10, lookup, noServer)) << path;
  }
  const auto bare = table({{10, {9, "/bin/corvel-hook", 1}}, {9, {1, "codex", 2}}});
  EXPECT_EQ(CodexAncestor::find(10, bare, noServer), (HookRecord::CodexProcess{9, 2}));
}

TEST(CodexAncestorFind, StopsAtProcessOneAtTheDepthAndOnFailedLookups) {
  // pid 1 is never examined even when it would match.
  int calls = 0;
  // The single call is the lookup of 10 itself. Its parent is 1, which ends the walk before a
  // second lookup.
  EXPECT_FALSE(CodexAncestor::find(10, table({{10, {1, "/x", 1}}, {1, {0, "/codex", 1}}}, &calls),
                                   noServer));
  EXPECT_EQ(calls, 1);

  std::map<std::int32_t, Proc> chain{{100, {99, "/bin/hook", 1}}};
  // Pids fall by one for each step up, so ancestor n of the helper has pid 100 - n: 92 is the
  // eighth and 91 the ninth.
  for (std::int32_t pid = 99; pid > 90; --pid) chain[pid] = {pid - 1, "/bin/sh", 1};
  chain[91] = {90, "/usr/bin/codex", 9};  // the ninth ancestor: one past the depth
  calls = 0;
  EXPECT_FALSE(CodexAncestor::find(100, table(chain, &calls), noServer));
  // One lookup for the helper, to learn its parent, and one for each ancestor up to the depth.
  EXPECT_EQ(calls, 1 + CodexAncestor::maxDepth);
  chain[92] = {91, "/usr/bin/codex", 8};  // the eighth ancestor still counts
  EXPECT_EQ(CodexAncestor::find(100, table(chain), noServer), (HookRecord::CodexProcess{92, 8}));

  // A parent that can't be looked up and a helper that can't be looked up both end in no answer.
  EXPECT_FALSE(CodexAncestor::find(10, table({{10, {9, "/x", 1}}}), noServer));
  EXPECT_FALSE(CodexAncestor::find(10, table({}), noServer));
}

// The shared app server runs the hooks; the terminal client that started it is the session.
TEST(CodexAncestorFind, WalksPastTheSharedServerToItsClient) {
  const std::map<std::int32_t, Proc> hook = {{100, {90, "/bin/corvel-hook", 1}}};
  // Adds the helper's own entry, pid 100 with parent 90, so that each case lists its ancestors
  // only.
  const auto chain = [&](std::map<std::int32_t, Proc> ancestors) {
    ancestors.insert(hook.begin(), hook.end());
    return ancestors;
  };
  const struct {
    const char* name;
    std::map<std::int32_t, Proc> processes;
    std::optional<HookRecord::CodexProcess> found;
  } cases[] = {
      {"server under its client",
       chain({{90, {80, "/usr/lib/node_modules/codex/bin/codex", 9}},
              {80, {70, "/usr/local/bin/codex", 8}},
              {70, {60, "/usr/bin/node", 7}},
              {60, {1, "/bin/bash", 6}}}),
       HookRecord::CodexProcess{80, 8}},
      {"client above a shell",
       chain({{90, {85, "/usr/bin/codex", 9}},
              {85, {80, "/bin/sh", 8.5}},
              {80, {1, "/usr/bin/codex", 8}}}),
       HookRecord::CodexProcess{80, 8}},
      {"server re-parented to init", chain({{90, {1, "/usr/bin/codex", 9}}}),
       HookRecord::CodexProcess{90, 9}},
      {"server re-parented to a subreaper",
       chain({{90, {50, "/usr/bin/codex", 9}}, {50, {1, "/usr/lib/systemd/systemd", 5}}}),
       HookRecord::CodexProcess{90, 9}},
      {"server of an editor",
       chain({{90, {80, "/usr/bin/codex", 9}},
              {80, {70, "/usr/share/code/code", 8}},
              {70, {1, "/usr/share/code/code", 7}}}),
       HookRecord::CodexProcess{90, 9}},
      {"server above a failed lookup", chain({{90, {80, "/usr/bin/codex", 9}}}),
       HookRecord::CodexProcess{90, 9}},
  };
  for (const auto& c : cases) {
    int asked = 0;
    // Only 90 counts as a shared server. The expected answer is therefore the next codex above it
    // or, when the walk ends without finding one, 90 itself: a server is a better answer than
    // none.
    EXPECT_EQ(CodexAncestor::find(100, table(c.processes), servers({90}, &asked)), c.found)
        << c.name;
    // Only the nearest "codex" is ever asked about.
    EXPECT_EQ(asked, 1) << c.name;
  }

  // A client with no server: one question, and the same answer as before.
  int asked = 0;
  // The nearest codex here is 80, two steps up. Once it is known not to be a server it is the
  // answer, with no more questions.
  const auto client = table(chain({{90, {80, "/bin/sh", 9}}, {80, {1, "/usr/bin/codex", 8}}}));
  EXPECT_EQ(CodexAncestor::find(100, client, servers({}, &asked)),
            (HookRecord::CodexProcess{80, 8}));
  EXPECT_EQ(asked, 1);
  asked = 0;
  EXPECT_FALSE(
      CodexAncestor::find(100, table(chain({{90, {1, "/bin/sh", 9}}})), servers({}, &asked)));
  // The name is compared first, so a chain without a codex never reaches the server test.
  EXPECT_EQ(asked, 0);
}

// The depth is counted from the helper and does not start again at the server. 99 is the first
// ancestor and the server. A client at 91 is the ninth and out of reach, so 99 stands; one at 92
// is the eighth and takes its place.
TEST(CodexAncestorFind, AClientPastTheDepthLeavesTheServer) {
  std::map<std::int32_t, Proc> chain{{100, {99, "/bin/hook", 1}}, {99, {98, "/usr/bin/codex", 99}}};
  for (std::int32_t pid = 98; pid > 91; --pid) chain[pid] = {pid - 1, "/bin/sh", 1};
  chain[91] = {1, "/usr/bin/codex", 91};  // the ninth ancestor
  EXPECT_EQ(CodexAncestor::find(100, table(chain), servers({99})),
            (HookRecord::CodexProcess{99, 99}));
  chain[92] = {1, "/usr/bin/codex", 92};  // the eighth
  EXPECT_EQ(CodexAncestor::find(100, table(chain), servers({99})),
            (HookRecord::CodexProcess{92, 92}));
}

TEST(CodexAncestorSharedServer, TheSecondArgumentIsExactlyAppServer) {
  using namespace std::string_literals;
  // The s suffix keeps the NUL bytes: a plain literal turned into a string would end at the first
  // one, leaving just "codex". The last text shows that the closing NUL may be absent.
  for (const auto& arguments : {"codex\0app-server\0--listen\0unix://\0--managed-daemon\0"s,
                                "/usr/bin/codex\0app-server\0"s, "codex\0app-server"s})
    EXPECT_TRUE(CodexAncestor::isSharedServer(arguments)) << arguments;
  // Arguments are split at NUL and nowhere else, so "codex app-server" with a space is a single
  // argument. Two NULs in a row enclose an empty second argument, which pushes app-server to third
  // place.
  for (const auto& arguments : {"codex\0"s, "codex\0resume\0app-server\0"s, "codex app-server\0"s,
                                "codex\0app-server-x\0"s, "codex\0\0app-server\0"s, ""s})
    EXPECT_FALSE(CodexAncestor::isSharedServer(arguments)) << arguments;
}

TEST(CodexAncestorSharedServer, ReadsTheRunningProcess) {
  EXPECT_FALSE(CodexAncestor::isSharedServerProcess(static_cast<std::int32_t>(::getpid())));
  EXPECT_FALSE(CodexAncestor::isSharedServerProcess(0));
  EXPECT_FALSE(CodexAncestor::isSharedServerProcess(0x3fffffff));
  const auto own = CodexAncestor::readCommandLine(static_cast<std::int32_t>(::getpid()));
  ASSERT_TRUE(own);
  // The system ends each argument with a NUL, the last one included, and the reader keeps it.
  EXPECT_TRUE(own->ends_with('\0'));
  EXPECT_FALSE(CodexAncestor::readCommandLine(-5));
}

TEST(CodexAncestorSystemLookup, ReadsThisProcess) {
  const auto self = CodexAncestor::systemLookup(static_cast<std::int32_t>(::getpid()));
  ASSERT_TRUE(self);
  EXPECT_EQ(self->ppid, ::getppid());
  char exe[4096];
  // readlink adds no terminator, so the string has to be built from the returned length.
  const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe);
  EXPECT_EQ(self->path, std::string(exe, static_cast<std::size_t>(length)));
  const double now = static_cast<double>(::time(nullptr));
  // The start is in seconds since the epoch, and the test process is taken to be under an hour
  // old. time() drops the fraction, so a process started within the current second can be up to
  // one second ahead of now.
  EXPECT_GT(self->start, now - 3600);
  EXPECT_LE(self->start, now + 1);
  // Handing in the boot time must give the very same record, start included, as leaving it out.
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
  // Nothing but slashes leaves no component, and the result is empty rather than "/".
  EXPECT_EQ(CodexAncestor::lastComponent("/"), "");
}

TEST(CodexAncestorParseStat, ReadsAfterTheLastParenthesis) {
  // These zeros fill fields 5 to 21, which makes the number after them field 22, the start in
  // clock ticks since boot.
  const std::string zeros = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  EXPECT_EQ(CodexAncestor::parseStat("42 (sleep) S 7" + zeros + "126694 0 0\n"),
            (CodexAncestor::Stat{42, 7, 126694}));
  // A process name may hold spaces and parentheses of its own. Here the name is "a) S 9 (b c)", so
  // the parent is the 7 after the last parenthesis; stopping at the first one would give 9.
  EXPECT_EQ(CodexAncestor::parseStat("42 (a) S 9 (b c)) R 7" + zeros + "5 0\n"),
            (CodexAncestor::Stat{42, 7, 5}));
  // Refused in order: an empty text, a record that ends before the start, a name without
  // parentheses, a pid that is no number, a lone minus sign as parent, and a negative start.
  for (const std::string& text : {std::string(""), std::string("42 (sleep) S 7 0 0"),
                                  "42 sleep S 7" + zeros + "1", "x (sleep) S 7" + zeros + "1",
                                  "42 (sleep) S -" + zeros + "1", "42 (sleep) S 7" + zeros + "-1"})
    EXPECT_FALSE(CodexAncestor::parseStat(text)) << text;
}

TEST(CodexAncestorParseStat, TheControllingTerminalIsField7) {
  // Fields 5 to 21 after the parent: the group, the session, then the terminal.
  const std::string rest = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  // The three numbers after the parent and the zeros in rest together fill fields 5 to 21, so the
  // start stays at field 22 and 34816 lands in field 7.
  EXPECT_EQ(CodexAncestor::parseStat("42 (codex) S 7 42 42 34816" + rest + "126694 0 0\n"),
            (CodexAncestor::Stat{42, 7, 126694, 34816}));
  EXPECT_EQ(CodexAncestor::parseStat("42 (codex) S 1 42 42 0" + rest + "5 0\n")->terminal, 0);
  // An unreadable terminal field means none; the rest of the record still stands.
  EXPECT_EQ(CodexAncestor::parseStat("42 (codex) S 1 42 42 x" + rest + "5 0\n"),
            (CodexAncestor::Stat{42, 1, 5, 0}));
}

TEST(CodexAncestorProcFrom, TheLookupRuleOverGivenTexts) {
  const std::string stat = "42 (codex) S 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 250 0\n";
  // The tick rate differs between systems, so it is asked for. At the common 100 ticks a second,
  // 250 ticks are 2.5 seconds and a boot time of 1000 gives a start of 1002.5.
  const auto ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
  // Linux appends " (deleted)" to the link of an executable that has since been removed or
  // replaced. It has to come off, or the name would no longer be codex.
  EXPECT_EQ(CodexAncestor::procFrom(42, stat, "/usr/bin/codex (deleted)", 1000),
            (Proc{7, "/usr/bin/codex", 1000 + 250 / ticks}));
  EXPECT_EQ(CodexAncestor::executablePath("/opt/\xff"), "/opt/\xEF\xBF\xBD");
  // Without the suffix nothing is left, and an empty path is no path.
  EXPECT_FALSE(CodexAncestor::executablePath(" (deleted)"));
  EXPECT_FALSE(CodexAncestor::procFrom(43, stat, "/usr/bin/codex", 1000));  // another pid's record
  EXPECT_FALSE(CodexAncestor::procFrom(42, std::nullopt, "/usr/bin/codex", 1000));
  EXPECT_FALSE(CodexAncestor::procFrom(42, stat, std::nullopt, 1000));
  EXPECT_FALSE(CodexAncestor::procFrom(42, stat, "", 1000));
}

}  // namespace
