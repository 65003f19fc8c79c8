/*
 * Checks that Graphemes splits, counts and cuts text by whole characters as a reader sees them,
 * and that the Utf8 functions replace or refuse bad bytes. Many texts are written as byte escapes,
 * so that joiners, marks and broken sequences are exact.
 */
#include <gtest/gtest.h>

#include "Graphemes.h"
#include "Utf8.h"

namespace {

TEST(Graphemes, ClustersStayWhole) {
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
  const std::string flagKR = "\xF0\x9F\x87\xB0\xF0\x9F\x87\xB7";
  const std::string flagJP = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5";
  const std::string accented = "e\xCC\x81";
  const std::string hangulJamo = "\xE1\x84\x80\xE1\x85\xA1";  // conjoining jamo: one syllable
  // The two flags touch on purpose: four regional indicators in a row have to pair up as two
  // clusters, not run together as one.
  const std::string text = "a" + family + flagKR + flagJP + accented + hangulJamo + "\r\n";
  const std::vector<std::string_view> want = {"a", family, flagKR, flagJP, accented, hangulJamo, "\r\n"};
  EXPECT_EQ(Graphemes::split(text), want);
  EXPECT_EQ(Graphemes::count(text), 7u);
  EXPECT_EQ(Graphemes::prefix(text, 3), "a" + family + flagKR);
  EXPECT_EQ(Graphemes::prefix(text, 0), "");
  EXPECT_EQ(Graphemes::prefix(text, 99), text);
  EXPECT_EQ(Graphemes::count(""), 0u);
}

TEST(Graphemes, PrefixOfAsciiHeads) {
  struct Case {
    std::string text;
    std::size_t count;
    std::string want;
  };
  // Eight plain characters do not settle a cut at eight, since what follows may belong to the last
  // of them: "01234567" with a combining mark after it gives a prefix of ten bytes.
  const Case cases[] = {
      {"0123456789", 8, "01234567"},
      {"01234567", 8, "01234567"},
      {"0123", 8, "0123"},
      {" ~ab", 2, " ~"},
      {"0123456\r\n9", 8, "0123456\r\n"},            // CR LF is one cluster
      {"01234567\xCC\x81z", 8, "01234567\xCC\x81"},  // a mark joins the last character
      {"0123456e\xCC\x81z", 8, "0123456e\xCC\x81"},
      {"012\x7fghij", 4, "012\x7f"},
      {"ab\xffxy", 3, "ab\xff"},
  };
  for (const auto& c : cases) EXPECT_EQ(Graphemes::prefix(c.text, c.count), c.want) << c.text;
}

TEST(Graphemes, InvalidBytesStandAlone) {
  // A mark does not attach to an invalid byte, so this gives three clusters.
  EXPECT_EQ(Graphemes::split("a\xff\xcc\x81"), (std::vector<std::string_view>{"a", "\xff", "\xcc\x81"}));
}

TEST(Utf8Lossy, ReplacesInvalidSequences) {
  EXPECT_EQ(Utf8::lossy("abc/한"), "abc/한");
  // The literal is in two pieces because b is a hex digit and would otherwise be read as part of
  // the \xff escape.
  EXPECT_EQ(Utf8::lossy("a\xff" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Utf8::lossy("\xed\xa0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
}

TEST(Utf8IsValid, RefusesBadBytesSurrogatesAndOverlongForms) {
  EXPECT_TRUE(Utf8::isValid(""));
  EXPECT_TRUE(Utf8::isValid("abc/한\xF0\x9F\x8D\xB0"));
  EXPECT_FALSE(Utf8::isValid("a\xff"));
  EXPECT_FALSE(Utf8::isValid("\xed\xa0\x80"));  // surrogate
  EXPECT_FALSE(Utf8::isValid("\xc0\xaf"));      // overlong "/"
  EXPECT_FALSE(Utf8::isValid("\xe2\x82"));      // cut short
}

}  // namespace
