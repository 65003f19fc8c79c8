/*
 * Tests how the user's login shell is chosen and run, and how the location of the claude command
 * is read from its output. The shell's output carries marker lines for the command and the PATH,
 * which the parser picks out from whatever else a profile prints. The last group runs the whole
 * path with real scripts in temporary folders, through to the fallback location.
 */
#include <gtest/gtest.h>

#include <set>

#include "Commands/ClaudeLookup.h"
#include "Commands/LoginShell.h"
#include "Scripts.h"
#include "TempDir.h"

namespace {

using Markers = ClaudeLookup::Markers;

// Captures the set by value, so the predicate stays valid after the argument is gone.
Files::IsExecutable executableAmong(std::set<std::string> paths) {
  return [paths](const std::string& path) { return paths.contains(path); };
}

// The account's shell is taken only if it is executable and its file name matches exactly:
// "zsh-5.9" and "Bash" do not count. Otherwise /bin/zsh, /bin/bash and /bin/sh follow in that
// order, and /bin/sh is the answer even when nothing is executable.
TEST(LoginShell, TheUsersShellWhenKnownAndExecutableElseTheFallbackChain) {
  const std::set<std::string> all = {"/usr/bin/zsh", "/bin/bash", "/usr/bin/fish", "/bin/tcsh",
                                     "/bin/zsh",     "/bin/sh",   "/bin/dash",     "/bin/ksh"};
  struct Case {
    std::optional<std::string> passwd;
    std::set<std::string> executables;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"/usr/bin/zsh", all, "/usr/bin/zsh"},
      {"/bin/bash", all, "/bin/bash"},
      {"/bin/dash", all, "/bin/dash"},
      {"/bin/ksh", all, "/bin/ksh"},
      {"/usr/bin/fish", all, "/bin/zsh"},
      {"/usr/bin/fish", {"/usr/bin/fish", "/bin/bash", "/bin/sh"}, "/bin/bash"},
      {"/bin/tcsh", {"/bin/tcsh", "/bin/sh"}, "/bin/sh"},
      {"/usr/bin/zsh", {"/bin/bash"}, "/bin/bash"},  // named zsh but not executable
      {"/usr/local/bin/zsh-5.9", all, "/bin/zsh"},
      {"/bin/Bash", all, "/bin/zsh"},
      {std::nullopt, all, "/bin/zsh"},
      {"", all, "/bin/zsh"},
      {"/usr/bin/fish", {}, "/bin/sh"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoginShell::loginShell(c.passwd, executableAmong(c.executables)), c.want)
        << c.passwd.value_or("(none)");
}

TEST(LoginShell, OutputIsTheUntrimmedTextOfASuccessfulExit) {
  TempDir folder;
  // The second argument selects the behaviour, standing where a real shell would take its command.
  // The "ok" case also writes to standard error, which must not show up in the result.
  const auto shell = writeScript(folder.path() / "shell", R"sh(case "$2" in
  ok) printf '  two\nlines \n'; printf 'noise' >&2 ;;
  args) printf '%s|' "$@" ;;
  fail) printf 'partial'; exit 1 ;;
  slow) exec sleep 30 ;;
esac
)sh");
  EXPECT_EQ(LoginShell::loginShellOutput(shell, {"-lc", "ok"}, 5), "  two\nlines \n");
  EXPECT_EQ(LoginShell::loginShellOutput(shell, {"-lc", "args"}, 5), "-lc|args|");
  EXPECT_EQ(LoginShell::loginShellOutput(shell, {"-lc", "fail"}, 5), std::nullopt);
  // `exec` makes the sleep replace the script, so the process that overruns the 0.1 second limit
  // is the one that was started, with no child left behind.
  EXPECT_EQ(LoginShell::loginShellOutput(shell, {"-lc", "slow"}, 0.1), std::nullopt);
  EXPECT_EQ(LoginShell::loginShellOutput(folder / "missing", {"-lc", "ok"}, 5), std::nullopt);
}

// A later marker replaces an earlier one even when its own value is unusable: after
// "/real/claude", an alias line leaves no command at all. Both values need a path, so "claude" and
// "nopath" are refused. Blanks around the command are trimmed, but those around the PATH are kept.
TEST(ClaudeLookupParse, TheLastMarkerOfEachKindDecides) {
  const std::vector<std::pair<std::string, Markers>> cases = {
      {"\n__TB_CLAUDE=/usr/local/bin/claude\n__TB_PATH=/usr/bin:/bin\n",
       {"/usr/local/bin/claude", "/usr/bin:/bin"}},
      {"__TB_CLAUDE=/from/profile\nhello\n\n__TB_CLAUDE=/real/claude\n__TB_PATH=/p\n",
       {"/real/claude", "/p"}},
      {"__TB_CLAUDE=/real/claude\n__TB_CLAUDE=claude: aliased to npx claude\n", {{}, {}}},
      {"__TB_CLAUDE=claude\n__TB_PATH=\n", {{}, {}}},
      {"__TB_CLAUDE= \t/opt/claude \t\n__TB_PATH=  /usr/bin  \n", {"/opt/claude", "  /usr/bin  "}},
      {"__TB_CLAUDE=/x\n__TB_PATH=/a\n__TB_PATH=nopath\n", {"/x", std::nullopt}},
      {" __TB_CLAUDE=/indented\nx__TB_PATH=/x\n", {{}, {}}},
      {"", {{}, {}}},
  };
  for (const auto& [output, want] : cases)
    EXPECT_EQ(ClaudeLookup::parseLookup(output), want) << output;
}

// Besides \n and \r, this covers vertical tab, form feed and the Unicode line ends U+0085, U+2028
// and U+2029. The last separator also shows that blank lines between markers do no harm.
TEST(ClaudeLookupParse, LinesEndAtEveryNewlineCharacter) {
  for (const std::string separator :
       {"\n", "\r", "\r\n", "\v", "\f", "\u0085", "\u2028", "\u2029", "\n\n\r\n"}) {
    EXPECT_EQ(ClaudeLookup::parseLookup("junk" + separator + "__TB_CLAUDE=/c" + separator +
                                        "__TB_PATH=/p" + separator),
              (Markers{"/c", "/p"}))
        << separator;
  }
}

class FindClaude : public ::testing::Test {
 protected:
  // The shell script lives in `home`, so `bin` holds a claude only when a test puts one there.
  TempDir home;
  TempDir bin;

  // A login shell that prints its own marker lines on start-up, then runs the command with
  // `bin` first on its PATH, as a user's profile would set it up.
  std::string shell() {
    return writeScript(home.path() / "login-shell",
                       "echo '__TB_CLAUDE=/from/startup/claude'\necho '__TB_PATH=/startup'\n"
                       "[ \"$1\" = -lc ] || exit 2\n"
                       "PATH='" +
                           bin.path().string() + ":/usr/bin:/bin' exec /bin/sh -c \"$2\"\n");
  }
};

TEST_F(FindClaude, TheShellsAnswerWinsOverItsStartUpOutput) {
  const auto claude = writeScript(bin.path() / "claude", "exit 0\n");
  EXPECT_EQ(ClaudeLookup::findClaude(shell(), home.path().string()),
            (CommandLookup{claude, true, bin.path().string() + ":/usr/bin:/bin"}));
}

// The PATH also ends in /usr/bin:/bin, so the expected fallback presumes that neither holds a
// claude. The PATH is reported even though the command was not found.
TEST_F(FindClaude, NoClaudeOnThePATHGivesTheFallbackAndStillThePATH) {
  EXPECT_EQ(
      ClaudeLookup::findClaude(shell(), "/home/me"),
      (CommandLookup{"/home/me/.local/bin/claude", false, bin.path().string() + ":/usr/bin:/bin"}));
}

// The marker printed before exit 1 is discarded with the rest of the output. A shell that cannot
// be started gives the same result.
TEST_F(FindClaude, AShellThatFailsGivesNeither) {
  const auto failing = writeScript(home.path() / "failing", "echo '__TB_CLAUDE=/c'\nexit 1\n");
  EXPECT_EQ(ClaudeLookup::findClaude(failing, "/home/me"),
            (CommandLookup{"/home/me/.local/bin/claude", false, std::nullopt}));
  EXPECT_EQ(ClaudeLookup::findClaude(home / "missing", "/home/me"),
            (CommandLookup{"/home/me/.local/bin/claude", false, std::nullopt}));
}

}  // namespace
