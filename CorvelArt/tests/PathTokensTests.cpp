#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Shapes/PathTokens.h"

namespace {

using Tokens = std::vector<std::string_view>;

TEST(PathTokens, SplitsLettersSeparatorsAndSigns) {
  const std::vector<std::pair<std::string_view, Tokens>> cases = {
      {"", {}},
      {" ,\n , ", {}},
      {"M50", {"M", "50"}},
      {"M10,20L30,40Z", {"M", "10", "20", "L", "30", "40", "Z"}},
      {"10-5", {"10", "-5"}},
      {"3.5-2.25", {"3.5", "-2.25"}},
      {"--5", {"-", "-5"}},
      {"1e-05", {"1", "e", "-05"}},
      {"+5 .5", {"+5", ".5"}},
      // Any other character joins the number, which then reads as 0.
      {"1\t2 (3)", {"1\t2", "(3)"}},
      {"1\r2", {"1\r2"}},
      // A carriage return and line feed make one character, which is not a separator.
      {"1\r\n2", {"1\r\n2"}},
      {"1\n2", {"1", "2"}},
      // Letters by their Unicode category: digits of any script stay numbers.
      {"한5", {"한", "5"}},
      {"5e\u0301", {"5", "e\u0301"}},
      {"٣4", {"٣4"}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(PathTokens::split(text), want) << text;
}

TEST(PathTokens, ReadsPlainDecimalsAndZeroForAnythingElse) {
  const std::vector<std::pair<std::string_view, double>> cases = {
      {"5", 5},     {"-12.5", -12.5}, {"+5", 5},  {".5", 0.5}, {"5.", 5},  {"-.5", -0.5},
      {"007", 7},   {"0", 0},         {"-", 0},   {"+", 0},    {".", 0},   {"-.", 0},
      {"1.5.5", 0}, {"1\t", 0},       {"(5)", 0}, {"+-5", 0},  {"--5", 0}, {"1e5", 0},
      {"٣", 0},     {"", 0},          {"M", 0},   {"1,5", 0},
  };
  for (const auto& [token, want] : cases) EXPECT_EQ(PathTokens::number(token), want) << token;
}

}  // namespace
