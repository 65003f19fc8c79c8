/*
 * Checks that a name shrinks to its first two letters or digits in upper case, counted by grapheme
 * cluster and across word gaps, or to the first alone when either is Hangul, Han or kana.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Characters/Initials.h"

namespace {

TEST(Initials, FirstLettersOfTheWholeName) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"web-app", "WE"},
      {"2024 plan", "20"},
      {"ab", "AB"},
      {"a", "A"},
      {"my 세션", "MY"},
      {"_a_b_", "AB"},
      {"  x   y", "XY"},
      {"\u01C6a", "\u01C4A"},  // dž, upper-cased per code point
      {"ßa", "ẞA"},            // per code point: capital sharp s, not "SS"
      {"e\u0301clair", "E\u0301C"},
      {"한글", "한"},
      {"a한", "A"},
      {"1한", "1"},
      {"漢字", "漢"},
      {"x漢", "X"},
      {"カタ", "カ"},
      {"ひら", "ひ"},
      {"ㄱㄴ", "ㄱ"},
      {"\u1100\u1161", "\u1100\u1161"},  // conjoining jamo make one cluster
      {"😀 a b", "AB"},
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(Initials::of(name), want) << name;
}

TEST(Initials, ADotWhenNoLetterOrNumberIsLeft) {
  // The byte \xff is not valid UTF-8 and must end in the dot like a name without letters.
  for (const std::string_view name : {"", "   ", "!!!---", "😀😀", "👍🏽", " \t\n", "\xff"})
    EXPECT_EQ(Initials::of(name), "•") << name;
}

}  // namespace
