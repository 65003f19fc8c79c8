/*
 * Runs Format::formatted over tables of format, arguments and wanted text, first for placeholders
 * that get a value, then for those that stay as written. The last two tests cover a call without
 * arguments and what a FormatArgument may be built from. Each mismatch prints the format that
 * caused it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "L10n/Format.h"

namespace {

struct Case {
  const char* format;
  std::vector<FormatArgument> arguments;
  const char* want;
};

TEST(Format, FillsThePlaceholdersInUse) {
  // A width counts the minus sign, so %03d turns -5 into -05, and a longer number such as 123 is
  // not cut. Numbered placeholders may swap or repeat arguments. Inserted text is not scanned
  // again, so an argument holding %d comes out unchanged.
  const std::vector<Case> cases = {
      {"%@에 문제가 생겼어요", {"푸링"}, "푸링에 문제가 생겼어요"},
      {"%@ · %@", {"a", 7}, "a · 7"},
      {"%d분", {42}, "42분"},
      {"%ld시간", {-3}, "-3시간"},
      {"%lld", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
      {"%d:%02d", {9, 5}, "9:05"},
      {"%02d", {123}, "123"},
      {"%03d", {-5}, "-05"},
      {"%3d|", {5}, "  5|"},
      {"100%% %ld", {1}, "100% 1"},
      {"%1$ld, %2$ld", {1, 2}, "1, 2"},
      {"Approved %2$ld of %1$ld", {5, 3}, "Approved 3 of 5"},
      {"%2$@ and %1$@", {"a", "b"}, "b and a"},
      {"%1$@ %1$@", {"x"}, "x x"},
      {"%@", {"%d %@ %%"}, "%d %@ %%"},
  };
  for (const auto& [format, arguments, want] : cases)
    EXPECT_EQ(Format::formatted(format, arguments), want) << format;
}

TEST(Format, LeavesWhatHasNoMatchingArgumentAsWritten) {
  // A placeholder of the wrong type still uses up its argument: with a and b, %02d stays as
  // written and the following %@ gets b.
  const std::vector<Case> cases = {
      {"%d", {"text"}, "%d"},
      {"%02d and %@", {"a", "b"}, "%02d and b"},
      {"%@ %@", {"a"}, "a %@"},
      {"%3$ld", {1, 2}, "%3$ld"},
      {"%0$ld", {1}, "%0$ld"},
      {"%s %x %n %f", {"a"}, "%s %x %n %f"},
      {"%llld %l %", {1}, "%llld %l %"},
      {"50%", {1}, "50%"},
      {"%100d", {1}, "%100d"},
      {"%05@", {"a"}, "%05@"},
  };
  for (const auto& [format, arguments, want] : cases)
    EXPECT_EQ(Format::formatted(format, arguments), want) << format;
}

TEST(Format, WithoutArgumentsTheTextComesBackUnchanged) {
  // With no arguments even %% stays doubled, whereas the first test turns it into one sign.
  EXPECT_EQ(Format::formatted("100%% %@ %d", {}), "100%% %@ %d");
}

TEST(Format, ArgumentsAreTextsOrIntegers) {
  EXPECT_EQ(FormatArgument(std::size_t{7}).value, (std::variant<std::string, std::int64_t>(7)));
  // Values above the signed 64-bit range are clamped to its maximum instead of wrapping to -1.
  EXPECT_EQ(FormatArgument(std::numeric_limits<std::uint64_t>::max()).value,
            (std::variant<std::string, std::int64_t>(std::numeric_limits<std::int64_t>::max())));
  EXPECT_EQ(FormatArgument(std::string_view("a")).value,
            (std::variant<std::string, std::int64_t>("a")));
  static_assert(!std::is_constructible_v<FormatArgument, bool>);
  static_assert(!std::is_constructible_v<FormatArgument, double>);
}

}  // namespace
