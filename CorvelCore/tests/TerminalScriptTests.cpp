#include <array>
#include <cstdio>

#include <gtest/gtest.h>

#include "Terminal/TerminalScript.h"

namespace {

// What /bin/sh makes of `printf %s <quoted>`: the one word the quoting must give back.
std::string shellReadsBack(const std::string& quoted) {
  const std::string command = "printf '%s' " + quoted;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 256> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    out.append(buffer.data(), n);
  ::pclose(pipe);
  return out;
}

TEST(TerminalScriptShellQuote, ExactForms) {
  EXPECT_EQ(TerminalScript::shellQuote("it's"), R"('it'"'"'s')");
  EXPECT_EQ(TerminalScript::shellQuote("a\\b"), R"('a'"\\"'b')");
  EXPECT_EQ(TerminalScript::shellQuote(""), "''");
}

TEST(TerminalScriptShellQuote, HostileTextReadsBackAsOneWord) {
  for (const std::string text : {"'; rm -rf ~ #", "$(id)", "`id`", "a\nb", "\\'\\", "x y\t*", "한글 $HOME", "",
                                 "'", "\\"}) {
    EXPECT_EQ(shellReadsBack(TerminalScript::shellQuote(text)), text) << text;
  }
}

TEST(TerminalScriptControlCharacters, C0DelAndC1) {
  EXPECT_EQ(TerminalScript::withoutControlCharacters("a\tb\x1b[0m\x7f" "c\xc2\x85" "d\xc2\xa0" "e한"),
            "ab[0mcd\xc2\xa0" "e한");
  EXPECT_TRUE(TerminalScript::hasControlCharacters("x\xc2\x9f"));
  EXPECT_TRUE(TerminalScript::hasControlCharacters(std::string("a\0b", 3)));
  EXPECT_FALSE(TerminalScript::hasControlCharacters("plain 텍스트 \xc2\xa0"));
}

// A fuzzer's bytes: dropping 01 must not join C2 and 85 into U+0085, a C1 control and newline.
TEST(TerminalScriptControlCharacters, StrippingNeverJoinsStrayBytesIntoAControl) {
  const std::string replacement = "\xef\xbf\xbd";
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
    EXPECT_FALSE(TerminalScript::hasControlCharacters(stripped)) << c.text;
  }
}

}  // namespace
