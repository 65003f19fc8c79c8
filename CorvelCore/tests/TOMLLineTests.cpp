/*
 * Tests a reader of single TOML lines that moves a cursor over the line's characters. Reads such
 * as keyPath and skipValue leave the cursor right behind what they took, so one can follow
 * another, and they give nullopt or false when the text does not fit. Positions count characters
 * as a reader sees them, not bytes.
 */
#include <gtest/gtest.h>

#include "Hooks/TOMLLine.h"

namespace {

using Parts = std::vector<std::string>;

TEST(TOMLLine, CharactersAreUserPerceived) {
  // An e with a combining accent takes three bytes and CR LF two, yet each is one character: six
  // bytes give three.
  const TOMLLine line("e\xCC\x81\r\n#");
  EXPECT_EQ(line.characters, (std::vector<std::string_view>{"e\xCC\x81", "\r\n", "#"}));
}

TEST(TOMLLine, SpacesEatAndEnd) {
  TOMLLine line(" \t x  # note");
  line.skipSpaces();
  EXPECT_EQ(line.cursor, 3u);
  // An eat that does not match leaves the cursor where it was, so the x can still be taken.
  EXPECT_FALSE(line.eat('y'));
  EXPECT_TRUE(line.eat('x'));
  // Spaces and a comment may follow; only other text keeps a line from being at its end.
  EXPECT_TRUE(line.atEnd());
  TOMLLine rest(" = 1");
  EXPECT_FALSE(rest.atEnd());
  EXPECT_TRUE(TOMLLine("   ").atEnd());
}

TEST(TOMLLine, KeyPaths) {
  struct Case {
    std::string text;
    std::optional<Parts> path;
    std::size_t cursorAfter;
  };
  // The cursor stops behind the last part and before any spaces: in the second row at 14, just
  // past the d. A quoted part may contain dots, and é cannot stand in a key without quotes.
  const Case cases[] = {
      {"hooks.state.'a:b'.trusted_hash = 1", Parts{"hooks", "state", "a:b", "trusted_hash"}, 30},
      {"  a . \"b.c\" .d  =", Parts{"a", "b.c", "d"}, 14},
      {"bare-key_1", Parts{"bare-key_1"}, 10},
      {"a.", std::nullopt, 0},
      {"= 1", std::nullopt, 0},
      {"é = 1", std::nullopt, 0},
      {"\"unclosed", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    TOMLLine line(c.text);
    EXPECT_EQ(line.keyPath(), c.path) << c.text;
    // After a failed read the position is not compared; the 0 in those rows only fills the field.
    if (c.path) {
      EXPECT_EQ(line.cursor, c.cursorAfter) << c.text;
    }
  }
}

TEST(TOMLLine, TableHeaders) {
  EXPECT_EQ(TOMLLine("[ hooks . state ]  # x").tableHeader(), (Parts{"hooks", "state"}));
  EXPECT_EQ(TOMLLine(R"([hooks.state."/h/.codex/hooks.json:stop:0:0"])").tableHeader(),
            (Parts{"hooks", "state", "/h/.codex/hooks.json:stop:0:0"}));
  // Double brackets open an array of tables, which does not count as a table header.
  for (const std::string bad : {"[[hooks.state]]", "[hooks", "[hooks] x", "[]", "x"})
    EXPECT_FALSE(TOMLLine(bad).tableHeader()) << bad;
}

TEST(TOMLLine, BasicStringEscapes) {
  struct Case {
    std::string text;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {R"("plain 'x' # y")", "plain 'x' # y"},
      {R"("\"\\\n\t\r\b\f\e")", "\"\\\n\t\r\b\f\x1B"},
      {R"("\u00e9\U0001F370")", "é\xF0\x9F\x8D\xB0"},
      {R"("\u+0e9")", "é"},
      {R"("\U0010FFFF")", "\xF4\x8F\xBF\xBF"},
      {R"("\u10FFFF")",
       "\xE1\x83\xBF"
       "FF"},  // four digits only
      {R"("\U00110000")", std::nullopt},
      {R"("\uD800")", std::nullopt},
      {R"("\u12")", std::nullopt},
      {R"("\u12G4")", std::nullopt},
      {R"("\x41")", std::nullopt},
      {R"("open)", std::nullopt},
      {R"("ends in \)", std::nullopt},
      {R"('literal')", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TOMLLine(c.text).basicString(), c.value) << c.text;
}

TEST(TOMLLine, LiteralAndAnyString) {
  // Single quotes know no escapes, so the backslashes stay as they are.
  EXPECT_EQ(TOMLLine(R"('C:\no\escapes')").literalString(), "C:\\no\\escapes");
  EXPECT_FALSE(TOMLLine("'open").literalString());
  EXPECT_EQ(TOMLLine("'a'").stringValue(), "a");
  EXPECT_EQ(TOMLLine("\"a\"").stringValue(), "a");
  EXPECT_FALSE(TOMLLine("12").stringValue());
}

TEST(TOMLLine, MultilineStringStart) {
  TOMLLine line(R"("""text)");
  EXPECT_EQ(line.multilineStringStart(), "\"\"\"");
  EXPECT_EQ(line.cursor, 3u);
  EXPECT_EQ(TOMLLine("'''").multilineStringStart(), "'''");
  EXPECT_FALSE(TOMLLine(R"("" x)").multilineStringStart());
  EXPECT_FALSE(TOMLLine("''").multilineStringStart());
}

TEST(TOMLLine, SkipValue) {
  struct Case {
    std::string text;
    bool passed;
    std::size_t cursorAfter;
  };
  // Brackets inside a string do not count and nested ones have to balance: the first row passes
  // the quoted bracket and [2] and stops at 13, leaving the comma. An extra closing brace is left
  // alone.
  const Case cases[] = {
      {"[1, \"]\", [2]], next", true, 13},
      {"{a = 1}}", true, 7},
      {"12, x", true, 2},
      {"\"broken", false, 0},
      {"[1, 2", false, 0},
      {"plain", true, 5},
  };
  for (const auto& c : cases) {
    TOMLLine line(c.text);
    EXPECT_EQ(line.skipValue(), c.passed) << c.text;
    if (c.passed) {
      EXPECT_EQ(line.cursor, c.cursorAfter) << c.text;
    }
  }
}

TEST(TOMLLine, InlineTableString) {
  struct Case {
    std::string text;
    std::optional<std::string> value;
  };
  // Other values are skipped whole, with any brackets in their strings. Of two equal keys the last
  // wins, and a dotted key ending in the name is a different key. A broken string ends the read,
  // even with the name further on.
  const Case cases[] = {
      {R"({ trusted_hash = 'h1', events = ["a", "]"] })", "h1"},
      {R"({ events = [1, {x = 2}], trusted_hash = "h2" })", "h2"},
      {R"({ trusted_hash = "a", trusted_hash = "b" })", "b"},
      {R"({ x.trusted_hash = "h" })", std::nullopt},
      {R"({ trusted_hash = 5 })", std::nullopt},
      {R"({})", std::nullopt},
      {R"({ trusted_hash "h" })", std::nullopt},
      {R"({ a = "broken, trusted_hash = "h" })", std::nullopt},
      {R"(trusted_hash = "h")", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TOMLLine(c.text).inlineTableString("trusted_hash"), c.value) << c.text;
}

TEST(TOMLLine, BracketDepth) {
  EXPECT_EQ(TOMLLine("[1, [2,").bracketDepth(0), 2);
  // The argument is the depth left by earlier lines. The quoted and commented brackets do not
  // count, so one closing bracket takes 2 to 1; in the next line the depth stops at 0.
  EXPECT_EQ(TOMLLine("\"]]\", ] # ]]").bracketDepth(2), 1);
  EXPECT_EQ(TOMLLine("]]]}").bracketDepth(1), 0);
  EXPECT_EQ(TOMLLine("{a = [").bracketDepth(0), 2);
  EXPECT_EQ(TOMLLine("[\"open").bracketDepth(0), 1);
}

TEST(TOMLLine, RestContains) {
  TOMLLine line(R"(ab""" x)");
  EXPECT_TRUE(line.restContains("\"\"\""));
  // From the fourth quote-or-letter position on, two quotes remain, too few for a match.
  line.cursor = 4;
  EXPECT_FALSE(line.restContains("\"\"\""));
  EXPECT_FALSE(TOMLLine("\"\"\"\xCC\x81").restContains("\"\"\""));  // the last quote carries a mark
}

}  // namespace
