/*
 * Checks the texts built to run a command in a terminal app, layer by layer: quoting for the
 * shell, removal of control characters, escaping for AppleScript, and the finished scripts and
 * command file. The quoting is also tried on a real /bin/sh, since an exact-text check alone
 * wouldn't show that the shell agrees. The order of layers matters: the folder is quoted for the
 * shell first, and the whole shell line is then escaped as an AppleScript literal.
 */
#include <array>
#include <cstdio>

#include <gtest/gtest.h>

#include "Terminal/TerminalScript.h"

namespace {

// What /bin/sh makes of `printf %s <quoted>`: the one word the quoting must give back.
std::string shellReadsBack(const std::string& quoted) {
  // `%s` without a line feed adds nothing of its own, so the output can be compared byte for byte.
  const std::string command = "printf '%s' " + quoted;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 256> buffer{};
  // Zero bytes read ends the loop. Appending by count keeps whatever bytes arrive, line feeds
  // included.
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    out.append(buffer.data(), n);
  ::pclose(pipe);
  return out;
}

TEST(TerminalScriptShellQuote, ExactForms) {
  // Nothing can be escaped inside single quotes, so the quoted run closes, the apostrophe stands
  // in double quotes, and a new run opens: 'it' then "'" then 's'.
  EXPECT_EQ(TerminalScript::shellQuote("it's"), R"('it'"'"'s')");
  // A backslash is moved into double quotes too, where two of them make one.
  EXPECT_EQ(TerminalScript::shellQuote("a\\b"), R"('a'"\\"'b')");
  // Empty text must still yield a word, or the argument would vanish from the command line.
  EXPECT_EQ(TerminalScript::shellQuote(""), "''");
}

TEST(TerminalScriptShellQuote, HostileTextReadsBackAsOneWord) {
  for (const std::string text :
       {"'; rm -rf ~ #", "$(id)", "`id`", "a\nb", "\\'\\", "x y\t*", "한글 $HOME", "", "'", "\\"}) {
    EXPECT_EQ(shellReadsBack(TerminalScript::shellQuote(text)), text) << text;
  }
}

TEST(TerminalScriptControlCharacters, C0DelAndC1) {
  // Only the control characters go: of `\x1b[0m` the escape is dropped and `[0m` stays. C2 85 is
  // U+0085 and is removed, while C2 A0 is U+00A0, just past the C1 range, and is kept.
  EXPECT_EQ(TerminalScript::withoutControlCharacters("a\tb\x1b[0m\x7f"
                                                     "c\xc2\x85"
                                                     "d\xc2\xa0"
                                                     "e한"),
            "ab[0mcd\xc2\xa0"
            "e한");
  EXPECT_TRUE(TerminalScript::hasControlCharacters("x\xc2\x9f"));
  // The explicit length is needed, as a plain literal would end at the NUL and leave only "a".
  EXPECT_TRUE(TerminalScript::hasControlCharacters(std::string("a\0b", 3)));
  EXPECT_FALSE(TerminalScript::hasControlCharacters("plain 텍스트 \xc2\xa0"));
}

// A fuzzer's bytes: dropping 01 must not join C2 and 85 into U+0085, a C1 control and newline.
TEST(TerminalScriptControlCharacters, StrippingNeverJoinsStrayBytesIntoAControl) {
  const std::string replacement = "\xef\xbf\xbd";
  // In the first case 01 is dropped and C2 and 85, now neighbours, each become U+FFFD. In the
  // last, C2 85 is a whole control and disappears, so only the lone C2 at the end is replaced.
  const struct {
    std::string text;
    std::string want;
  } cases[] = {
      {"\xc2\x01\x85", replacement + replacement},
      {"a\xc2\x1b\x9f"
       "b",
       "a" + replacement + replacement + "b"},
      {"\xe2\x80\x7f\xa8", replacement + replacement + replacement},
      {"\xc2\x85\xc2", replacement},
  };
  for (const auto& c : cases) {
    const std::string stripped = TerminalScript::withoutControlCharacters(c.text);
    EXPECT_EQ(stripped, c.want) << c.text;
    // The cleaned text must also pass the detector, so the two functions have to agree on what a
    // control character is.
    EXPECT_FALSE(TerminalScript::hasControlCharacters(stripped)) << c.text;
  }
}

}  // namespace

namespace {

TEST(TerminalScriptAppleScript, LiteralEscapesOnlyQuoteAndBackslash) {
  // Line feed, tab and apostrophe pass through as they are; only `"` and `\` gain a backslash.
  EXPECT_EQ(TerminalScript::appleScriptLiteral("say \"hi\" \\ 한글\n\t'"),
            "\"say \\\"hi\\\" \\\\ 한글\n\t'\"");
  EXPECT_EQ(TerminalScript::appleScriptLiteral(""), "\"\"");
}

TEST(TerminalScriptAppleScript, TimedWrapsTheScript) {
  EXPECT_EQ(TerminalScript::timeoutSeconds, 20);
  EXPECT_EQ(TerminalScript::timed("beep", 7), "with timeout of 7 seconds\nbeep\nend timeout");
}

// The shell line, seen through the command file, whose only other text is fixed.
TEST(TerminalScriptShellLine, FolderWordAndCleanedCommand) {
  // A lone `~` stays unquoted so that the shell expands it, and a folder holding a control
  // character is replaced by `~` as a whole. The command is treated otherwise: its control
  // characters are removed, so "a, tab, b, U+0085, c" becomes "abc", but it isn't quoted, since
  // the shell has to interpret it.
  const struct {
    std::string cwd;
    std::string command;
    std::string line;
  } cases[] = {
      {"~", "ls", "cd ~ && ls"},
      {"~/p", "ls", "cd '~/p' && ls"},
      {"a\nb", "ls", "cd ~ && ls"},
      {"a\xc2\x85"
       "b",
       "ls", "cd ~ && ls"},
      {"", "ls", "cd '' && ls"},
      {"/it's", "ls", "cd '/it'\"'\"'s' && ls"},
      {"/p",
       "echo a\tb\xc2\x85"
       "c",
       "cd '/p' && echo abc"},
      {"/p", "echo 'x' \"$HOME\" 한글", "cd '/p' && echo 'x' \"$HOME\" 한글"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TerminalScript::commandFile(c.command, c.cwd), "#!/bin/sh\n" + c.line + "\n")
        << c.cwd;
}

TEST(TerminalScriptSources, ExactTexts) {
  EXPECT_EQ(TerminalScript::source("ls", "/Users/u/My Proj"),
            "with timeout of 20 seconds\ntell application \"Terminal\"\n  activate\n  do script "
            "\"cd '/Users/u/My Proj' && ls\"\nend tell\nend timeout");
  // The command `echo "a\b"` shows the AppleScript layer: each quote and the backslash gain a
  // backslash, while the shell's single quotes around /p stay as they are.
  EXPECT_EQ(TerminalScript::itermSource("echo \"a\\b\"", "/p"),
            "with timeout of 20 seconds\ntell application id \"com.googlecode.iterm2\"\n"
            "  activate\n  set w to (create window with default profile)\n"
            "  tell current session of w\n    write text \"cd '/p' && echo \\\"a\\\\b\\\"\"\n"
            "  end tell\nend tell\nend timeout");
  EXPECT_EQ(TerminalScript::commandFile("ls", "/Users/u/p"), "#!/bin/sh\ncd '/Users/u/p' && ls\n");
}

TEST(TerminalScriptFocus, TerminalAndITermScripts) {
  // The script returns true at the first tab whose tty matches and false when the loops run out,
  // which lets a caller tell whether anything was focused.
  const auto terminal = TerminalScript::focusSource("com.apple.Terminal", "/dev/ttys003");
  ASSERT_TRUE(terminal);
  EXPECT_EQ(*terminal,
            "with timeout of 10 seconds\ntell application \"Terminal\"\n  repeat with w in "
            "windows\n    repeat with t in tabs of w\n      if tty of t is \"/dev/ttys003\" "
            "then\n        set miniaturized of w to false\n        set selected of t to true\n"
            "        set index of w to 1\n        activate\n        return true\n      end if\n"
            "    end repeat\n  end repeat\nend tell\nreturn false\nend timeout");
  // iTerm nests sessions inside tabs, so the search goes one loop deeper and selects window, tab
  // and session in turn.
  const auto iterm = TerminalScript::focusSource("com.googlecode.iterm2", "/dev/ttys003");
  ASSERT_TRUE(iterm);
  EXPECT_EQ(*iterm,
            "with timeout of 10 seconds\ntell application id \"com.googlecode.iterm2\"\n"
            "  repeat with w in windows\n    repeat with t in tabs of w\n"
            "      repeat with s in sessions of t\n        if tty of s is \"/dev/ttys003\" then\n"
            "          select w\n          select t\n          select s\n          activate\n"
            "          return true\n        end if\n      end repeat\n    end repeat\n"
            "  end repeat\nend tell\nreturn false\nend timeout");
}

TEST(TerminalScriptFocus, NoScriptForOtherAppsOrDevices) {
  // The device name ends up inside the script's text, so it must be `/dev/tty` plus at least one
  // letter or digit, with nothing after them: a trailing space or line feed, or a slash, is
  // refused.
  for (const std::string tty : {"/dev/console", "/dev/tty", "/dev/ttys003 ", "ttys003",
                                "/dev/ttys003\n", "/dev/tty/../sda", "/dev/pts/3"})
    EXPECT_FALSE(TerminalScript::focusSource("com.apple.Terminal", tty)) << tty;
  EXPECT_TRUE(TerminalScript::focusSource("com.apple.Terminal", "/dev/ttyA9"));
  // App ids are matched exactly, so a lower-case `terminal` gets no script.
  for (const std::string app : {"dev.warp.Warp-Stable", "com.apple.terminal", ""})
    EXPECT_FALSE(TerminalScript::focusSource(app, "/dev/ttys003")) << app;
}

}  // namespace
