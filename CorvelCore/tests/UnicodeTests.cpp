#include <gtest/gtest.h>

#include "Text/Unicode.h"

namespace {

TEST(UnicodeCategories, LetterOrNumberByFirstScalar) {
  const std::vector<std::pair<std::string_view, bool>> cases = {
      {"a", true},  {"Z", true},       {"7", true},       {"한", true},      {"漢", true},
      {"ア", true}, {"Ⅻ", true},       {"½", true},       {"e\u0301", true}, {"\u0301", false},
      {" ", false}, {"-", false},      {"•", false},      {"😀", false},      {"\xff", false},
      {"", false},  {"\u200b", false}, {"\uFFFD", false},
  };
  for (const auto& [cluster, want] : cases)
    EXPECT_EQ(Text::isLetterOrNumber(cluster), want) << cluster;
}

TEST(UnicodeCategories, LetterByFirstScalarWithoutNumbers) {
  const std::vector<std::pair<std::string_view, bool>> cases = {
      {"M", true},       {"z", true},       {"e", true},  {"한", true},
      {"ʰ", true},       {"e\u0301", true}, {"7", false}, {"Ⅻ", false},
      {"½", false},      {"٣", false},      {"-", false}, {".", false},
      {"\u0301", false}, {"\t", false},     {"", false},  {"\xff", false},
  };
  for (const auto& [cluster, want] : cases) EXPECT_EQ(Text::isLetter(cluster), want) << cluster;
}

TEST(UnicodeCase, PerCodePoint) {
  EXPECT_EQ(Text::uppercased("web-app ǆ é"), "WEB-APP Ǆ É");
  EXPECT_EQ(Text::lowercased("Local SESSION (2) Ä"), "local session (2) ä");
  EXPECT_NE(Text::uppercased("ß"), "SS") << "no full case mapping";
  EXPECT_EQ(Text::uppercased("한글 漢"), "한글 漢");
  EXPECT_EQ(Text::uppercased("a\xff"
                             "b\xe2\x82"),
            "A\xff"
            "B\xe2\x82")
      << "invalid bytes kept";
  EXPECT_EQ(Text::lowercased("\uFFFD"), "\uFFFD");
}

TEST(UnicodeScalars, DecodingAndLast) {
  EXPECT_EQ(Text::scalarAt("a한", 1), std::pair(U'한', std::size_t{3}));
  EXPECT_EQ(Text::scalarAt("\xe2\x82", 0), std::pair(U'\uFFFD', std::size_t{1}));
  EXPECT_EQ(Text::lastScalar(""), std::nullopt);
  EXPECT_EQ(Text::lastScalar("푸링"), U'링');
  EXPECT_EQ(Text::lastScalar("e\u0301"), U'\u0301');
}

}  // namespace
