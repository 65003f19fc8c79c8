/*
 * Checks that an assignment survives the trip to JSON and back, that equality and hashing tell
 * pairs apart by base and by variant, and that malformed JSON gives no value instead of an
 * exception.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Characters/CharacterAssignment.h"

namespace {

using Json = nlohmann::json;

TEST(CharacterAssignmentJson, RoundTripsAndHashesOnBothFields) {
  const CharacterAssignment assignment{CharacterID::gummyBear, 7};
  EXPECT_EQ(toJson(assignment), Json::parse(R"({"base":"gummyBear","variant":7})"));
  EXPECT_EQ(characterAssignmentFromJson(toJson(assignment)), assignment);

  // The entries share a base or a variant in pairs, so a comparison that ignored one field would
  // merge two of them.
  const std::unordered_set<CharacterAssignment> set{
      {CharacterID::mochi, 0}, {CharacterID::mochi, 1}, {CharacterID::donut, 0}};
  EXPECT_EQ(set.size(), 3u);
  EXPECT_TRUE(set.contains({CharacterID::mochi, 1}));
  EXPECT_FALSE(set.contains({CharacterID::donut, 1}));
}

TEST(CharacterAssignmentJson, Decoding) {
  const std::vector<std::pair<const char*, std::optional<CharacterAssignment>>> cases = {
      {R"({"base":"mochi","variant":3})", CharacterAssignment{CharacterID::mochi, 3}},
      {R"({"base":"mochi","variant":3.0,"extra":1})", CharacterAssignment{CharacterID::mochi, 3}},
      {R"({"base":"creamPuff","variant":-2})", CharacterAssignment{CharacterID::creamPuff, -2}},
      {R"({"base":"mochi","variant":3.5})", std::nullopt},
      {R"({"base":"mochi","variant":true})", std::nullopt},
      {R"({"base":"mochi","variant":"3"})", std::nullopt},
      {R"({"base":"mochi","variant":1e300})", std::nullopt},
      {R"({"base":"mochi","variant":18446744073709551615})", std::nullopt},
      {R"({"base":"mochi"})", std::nullopt},
      {R"({"variant":0})", std::nullopt},
      {R"({"base":"tiramisu","variant":0})", std::nullopt},
      {R"({"base":"Mochi","variant":0})", std::nullopt},
      {R"({"base":null,"variant":0})", std::nullopt},
      {R"(["mochi",0])", std::nullopt},
  };
  // A number with no fractional part passes, so 3.0 reads as 3, and negative variants are kept.
  // 3.5, booleans, strings and numbers too large for the variant's type are refused, while unknown
  // keys are ignored.
  for (const auto& [text, want] : cases)
    EXPECT_EQ(characterAssignmentFromJson(Json::parse(text)), want) << text;
}

}  // namespace
