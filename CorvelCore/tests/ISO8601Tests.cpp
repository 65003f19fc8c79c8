/*
 * Feeds internetDateTime one table of texts it must read and one it must refuse. The first
 * compares the result with seconds since 1970 in UTC, so a zone offset is subtracted:
 * 22:13:20.5+09:00 gives 1,700,000,000.5 minus 32,400. The second expects an empty optional, so
 * bad text is reported through the return value.
 */
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "Time/ISO8601.h"

namespace {

using ISO8601::internetDateTime;

TEST(ISO8601, ReadsInternetDateTimesWithAndWithoutAFraction) {
  const struct {
    std::string_view text;
    double seconds;
  } cases[] = {
      {"2023-11-14T22:13:20Z", 1'700'000'000},
      {"2023-11-14T22:13:20.123Z", 1'700'000'000.123},
      {"2023-11-14T22:13:20.5+09:00", 1'700'000'000.5 - 9 * 3600},
      {"2023-11-14T22:13:20-05:30", 1'700'000'000 + 5.5 * 3600},
      {"2023-11-14T22:13:20.000000001Z", 1'700'000'000.000000001},
      {"1970-01-01T00:00:00Z", 0},
      {"1969-12-31T23:59:59Z", -1},
      {"2024-02-29T00:00:00Z", 1'709'164'800},
      {"2000-03-01T00:00:00+00:00", 951'868'800},
      // RFC 3339 allows the separator and the zone letter in lower case.
      {"2023-11-14t22:13:20z", 1'700'000'000},
  };
  for (const auto& c : cases) {
    const auto instant = internetDateTime(c.text);
    ASSERT_TRUE(instant.has_value()) << c.text;
    // EXPECT_DOUBLE_EQ allows four units in the last place, about a microsecond at this size. The
    // case with nine fraction digits therefore shows that they are accepted, not that the
    // nanosecond survives.
    EXPECT_DOUBLE_EQ(instant->secondsSince1970(), c.seconds) << c.text;
  }
}

TEST(ISO8601, RejectsAnythingButAFullDateTimeWithAZone) {
  // Dates are checked against the real calendar: 1900 was no leap year. Second 60 is refused even
  // where a leap second took place.
  for (const std::string_view text : {
           "",
           "2023-11-14",
           "2023-11-14T22:13:20",       // no zone
           "2023-11-14T22:13:20+0900",  // zone without its colon
           "2023-11-14T22:13:20+09",
           "2023-11-14 22:13:20Z",
           "2023-11-14T22:13Z",
           "2023-11-14T22:13:20.Z",
           "2023-11-14T22:13:20,5Z",
           "2023-11-14T22:13:20Z ",
           " 2023-11-14T22:13:20Z",
           "2023-02-29T00:00:00Z",
           "1900-02-29T00:00:00Z",
           "2023-13-01T00:00:00Z",
           "2023-04-31T00:00:00Z",
           "2023-11-14T24:00:00Z",
           "2023-11-14T22:60:00Z",
           "2016-12-31T23:59:60Z",
           "2023-11-14T22:13:20+24:00",
           "1700000000",
           "+2023-11-14T22:13:20Z",
       })
    EXPECT_EQ(internetDateTime(text), std::nullopt) << text;
}

}  // namespace
