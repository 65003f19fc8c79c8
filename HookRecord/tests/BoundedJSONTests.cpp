/*
 * Checks that BoundedJSON::parse accepts text nested to 64 levels, counting arrays and objects
 * alike, and tells deeper text from broken text by its outcome. One test compares outcomes alone;
 * the other walks down an accepted value and looks at what a refusal leaves behind.
 */
#include <gtest/gtest.h>

#include "BoundedJSON.h"
#include "NestedJSON.h"

namespace {

using Outcome = BoundedJSON::Parse::Outcome;

// The innermost 1 adds no level of its own: depth 2 gives {"a":{"a":1}}.
std::string nestedObjects(std::size_t depth) {
  std::string text;
  for (std::size_t level = 0; level < depth; ++level) text += R"({"a":)";
  text += "1";
  return text + std::string(depth, '}');
}

TEST(BoundedJSON, SixtyFourLevelsParseAndTheSixtyFifthIsRefused) {
  const struct {
    std::string text;
    Outcome outcome;
  } cases[] = {
      {nestedArrays(64), Outcome::parsed},
      {nestedArrays(65), Outcome::tooDeep},
      {nestedObjects(64), Outcome::parsed},
      {nestedObjects(65), Outcome::tooDeep},
      {"[" + nestedObjects(63) + "]", Outcome::parsed},
      {"[" + nestedObjects(64) + "]", Outcome::tooDeep},
      // Many values side by side are no deeper than one.
      {"[" + nestedArrays(63) + "," + nestedArrays(63) + "]", Outcome::parsed},
      {"[[1],2,{\"k\":[3]}]", Outcome::parsed},
      {"\"text\"", Outcome::parsed},
      {"[1,", Outcome::malformed},
      {"", Outcome::malformed},
      {"{} {}", Outcome::malformed},
  };
  for (const auto& c : cases) EXPECT_EQ(BoundedJSON::parse(c.text).outcome, c.outcome) << c.text;
}

TEST(BoundedJSON, TheParsedValueIsWholeAndARefusedOneIsNull) {
  const auto parsed = BoundedJSON::parse(nestedArrays(64));
  const nlohmann::json* inner = &parsed.value;
  // The outermost array is already level 1, so the loop goes down one time fewer than maxDepth and
  // ends on the innermost array, which is empty.
  for (int level = 1; level < BoundedJSON::maxDepth; ++level) {
    ASSERT_EQ(inner->size(), 1u);
    inner = &(*inner)[0];
  }
  EXPECT_EQ(*inner, nlohmann::json::array());
  for (const auto depth : tooDeepDepths) {
    // The object around the arrays is itself one level, hence depth - 1.
    const auto refused = BoundedJSON::parse(R"({"a":)" + nestedArrays(depth - 1) + "}");
    EXPECT_EQ(refused.outcome, Outcome::tooDeep) << depth;
    EXPECT_TRUE(refused.value.is_null()) << depth;
  }
}

}  // namespace
