/*
 * Covers the small text and value helpers: trimming by Unicode white space, with or without line
 * breaks, lenient reading of integers from JSON, and enum names converted both ways.
 */
#include <gtest/gtest.h>

#include "Json/JSONFields.h"
#include "Session/SessionProvider.h"
#include "Text/Text.h"

namespace {

using Json = nlohmann::json;

TEST(TextTrimmed, UnicodeWhiteSpaceAndNewlines) {
  EXPECT_EQ(Text::trimmed(" \t\n\u00a0\u3000 a b \u2028\u205f\r\n"), "a b");
  EXPECT_EQ(Text::trimmed("\u200b x"), "\u200b x") << "zero-width space is not white space";
  EXPECT_EQ(Text::trimmed("   "), "");
  EXPECT_EQ(Text::trimmed("한글"), "한글");
  // A byte that isn't valid UTF-8 is kept, and the space after it is still trimmed.
  EXPECT_EQ(Text::trimmed("\xff "), "\xff");
}

TEST(TextTrimmed, InlineSpaceKeepsLineBreaks) {
  EXPECT_EQ(Text::trimmedInlineSpace(" \t\u00a0\u3000\u2009 a b \u202f\t"), "a b");
  // The line breaks at both ends stop the trim, so the spaces behind them stay too.
  EXPECT_EQ(Text::trimmedInlineSpace("\n a \r\n"), "\n a \r\n");
  // U+2028 and U+0085 count as line breaks here, not as inline space.
  EXPECT_EQ(Text::trimmedInlineSpace("\u2028x\u0085"), "\u2028x\u0085");
  EXPECT_EQ(Text::trimmedInlineSpace("  \t "), "");
  EXPECT_EQ(Text::trimmedInlineSpace("한 글"), "한 글");
}

TEST(JSONFieldsInt64, LenientIntegers) {
  // Fractions are cut towards zero, so -42.9 gives -42. Strings must be a whole integer once
  // trimmed, which rules out "1.5" and "12a". Booleans aren't numbers, and values outside the
  // range give nothing instead of wrapping: 9223372036854775808 is one above INT64_MAX.
  const std::vector<std::pair<Json, std::optional<std::int64_t>>> cases = {
      {true, std::nullopt},       {42.9, 42},
      {-42.9, -42},               {" 17 ", 17},
      {"\t+5", 5},                {"-", std::nullopt},
      {"12a", std::nullopt},      {"", std::nullopt},
      {"+-1", std::nullopt},      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {1e300, std::nullopt},      {9223372036854775808.0, std::nullopt},
      {Json(std::uint64_t{18446744073709551615u}), std::nullopt},
      {Json(std::uint64_t{7}), 7}, {nullptr, std::nullopt},
      {Json::array(), std::nullopt}, {"1.5", std::nullopt},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(JSONFields::int64(value), want) << value.dump();
}

TEST(EnumText, ExactNames) {
  EXPECT_EQ(toString(SessionProvider::codex), "codex");
  EXPECT_EQ(fromString<SessionProvider>("claude"), SessionProvider::claude);
  // Names are case-sensitive.
  EXPECT_EQ(fromString<SessionProvider>("Codex"), std::nullopt);
  EXPECT_EQ(codexKey("t1"), "codex:t1");
}

}  // namespace
