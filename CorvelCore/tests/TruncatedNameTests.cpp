#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Text/TruncatedName.h"

namespace {

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TruncatedName, CutsAfterFourteenCharactersNotBytes) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const std::string thumbs = "👍🏽";  // a modifier makes one character of two scalars
  const std::string family = "👩‍👩‍👧‍👦";  // joined by zero-width joiners
  const std::vector<Case> cases{
      {"", ""},
      {"abcdefghijklmn", "abcdefghijklmn"},
      {"abcdefghijklmno", "abcdefghijklmn…"},
      {"가나다라마바사아자차카타파하", "가나다라마바사아자차카타파하"},
      {"가나다라마바사아자차카타파하거", "가나다라마바사아자차카타파하…"},
      {repeated(thumbs, 14), repeated(thumbs, 14)},
      {repeated(thumbs, 15), repeated(thumbs, 14) + "…"},
      {repeated(family, 20), repeated(family, 14) + "…"},
      {"e\u0301" + repeated("x", 13), "e\u0301" + repeated("x", 13)},
      {repeated(" ", 15), repeated(" ", 14) + "…"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text::truncatedName(c.name), c.shown) << c.name;
}

}  // namespace
