/*
 * Checks that version texts are parsed into a list of numbers and an optional pre-release, and
 * that the parsed values compare as they should. The comparison tests go through a helper that
 * fails the test when a text doesn't parse, and they try each pair both ways round. Equality and
 * order treat pre-releases differently, so they are tested apart.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Update/SemanticVersion.h"

namespace {

SemanticVersion version(const char* text) {
  const auto parsed = SemanticVersion::parse(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  // The test goes on with an empty version after a failed parse, so the other pairs of the table
  // still run.
  return parsed.value_or(SemanticVersion{});
}

TEST(SemanticVersion, ParsesTheCoreAndThePreRelease) {
  // Outer spaces, tabs and U+3000 are trimmed, and one leading v of either case is dropped. The
  // first hyphen starts the pre-release, so "rc-1" keeps its own, and a hyphen with nothing after
  // it gives none. The largest 64-bit number still fits.
  const struct {
    const char* text;
    std::vector<std::int64_t> parts;
    std::optional<std::string> preRelease;
  } cases[] = {
      {"1.4.2", {1, 4, 2}, std::nullopt},
      {" v2.0-beta.3 ", {2, 0}, "beta.3"},
      {"\tv2.0-beta.3\u3000", {2, 0}, "beta.3"},
      {"V3", {3}, std::nullopt},
      {"1.2.3-", {1, 2, 3}, std::nullopt},
      {"1.0-rc-1", {1, 0}, "rc-1"},
      {"07.0", {7, 0}, std::nullopt},
      {"9223372036854775807", {9223372036854775807}, std::nullopt},
      {"1.2.3.4.5.6", {1, 2, 3, 4, 5, 6}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = SemanticVersion::parse(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->parts, c.parts) << c.text;
    EXPECT_EQ(parsed->preRelease, c.preRelease) << c.text;
  }
}

TEST(SemanticVersion, RefusesTextsThatAreNoVersion) {
  // A line feed isn't trimmed as a space is, digits other than ASCII don't count, and
  // 9223372036854775808 is one too large for 64 bits.
  for (const char* text :
       {"", "v", "vv1", "1..2", "1.", ".1", "-1", "1.2a", "1.2.3+build", "1 .2", "1.2.3\n",
        "\n1.2.3", "\u0661.2", "9223372036854775808", "+1", "latest", "1.2.3\u00a0x"})
    EXPECT_EQ(SemanticVersion::parse(text), std::nullopt) << text;
}

TEST(SemanticVersion, EqualityPadsWithZerosAndComparesPreReleasesExactly) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"1.2", "1.2.0", true},
      {"1.2", "1.2.0.0", true},
      {"v1.2", "1.2", true},
      {"2.0-beta", "2.0-beta", true},
      {"2.0-beta", "2.0-Beta", false},
      {"2.0-beta", "2.0", false},
      {"2.0-beta.01", "2.0-beta.1", false},
      {"1.2", "1.3", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(version(c.a) == version(c.b), c.equal) << c.a << " == " << c.b;
    EXPECT_EQ(version(c.b) == version(c.a), c.equal) << c.b << " == " << c.a;
  }
}

// Number parts compare by value, so 1.10 comes after 1.2.9, and so do the digit parts of a
// pre-release: beta.2 before beta.10, and 0099 before 100. Digit runs too long for 64 bits are
// still told apart by their last digit.
TEST(SemanticVersion, OrdersByTheNumbersThenAPreReleaseBeforeItsRelease) {
  // Each pair is strictly ordered: the first comes before the second, and not the reverse.
  const std::pair<const char*, const char*> ordered[] = {
      {"1.2.9", "1.10"},
      {"1.4.2", "v1.5"},
      {"1.2", "1.2.1"},
      {"2.0-beta", "2.0"},
      {"2.0-alpha", "2.0-beta"},
      {"2.0-beta.2", "2.0-beta.10"},
      {"2.0-Beta", "2.0-beta"},
      {"2.0-beta", "2.0-beta.1"},
      {"2.0-rc.9", "2.0-rc.a"},
      {"2.0-z", "2.0-\u00e9"},
      {"1.0-x.99999999999999999999999999998", "1.0-x.99999999999999999999999999999"},
      {"1.0-x.0099", "1.0-x.100"},
      {"9223372036854775806", "9223372036854775807"},
  };
  for (const auto& [before, after] : ordered) {
    EXPECT_TRUE(version(before) < version(after)) << before << " < " << after;
    EXPECT_FALSE(version(after) < version(before)) << after << " < " << before;
  }
  // In these pairs neither side comes first. For "beta.01" and "beta.1" that doesn't make them
  // equal, so order alone can't stand in for the equality test.
  for (const auto& [a, b] :
       {std::pair{"1.2", "1.2.0"}, std::pair{"2.0-beta.01", "2.0-beta.1"}, std::pair{"3", "3"}}) {
    EXPECT_FALSE(version(a) < version(b)) << a << " < " << b;
    EXPECT_FALSE(version(b) < version(a)) << b << " < " << a;
  }
}

}  // namespace
