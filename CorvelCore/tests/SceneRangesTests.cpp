/*
 * Pins how three scene hours are read from JSON and written back. The helper parses a text and
 * hands the value to the reader, and the tests compare the result with whole SceneRanges values. A
 * missing or null hour takes its default, while one hour of a wrong kind leaves no value at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Json/JSONDocument.h"
#include "Scene/SceneRanges.h"

namespace {

std::optional<SceneRanges> decoded(const std::string& text) {
  const auto value = JSONDocument::parse(text);
  EXPECT_TRUE(value) << text;
  // A text that fails to parse also ends as nullopt, but the expectation above has then failed the
  // test, so it can't pass for a refusal by the reader.
  return value ? sceneRangesFromJson(*value) : std::nullopt;
}

TEST(SceneRanges, DefaultsAreSevenSeventeenAndTwentyOne) {
  EXPECT_EQ(SceneRanges{}, (SceneRanges{7, 17, 21}));
  EXPECT_EQ(decoded("{}"), SceneRanges{});
}

TEST(SceneRanges, MissingOrNullHoursTakeTheirDefaults) {
  EXPECT_EQ(decoded(R"({"sunsetStart": 18})"), (SceneRanges{7, 18, 21}));
  EXPECT_EQ(decoded(R"({"meadowStart": null, "nightStart": 22})"), (SceneRanges{7, 17, 22}));
  // 18.0 has no fraction and so counts as an integer, -3 shows that hours aren't held to a range,
  // and the unknown key is ignored.
  EXPECT_EQ(decoded(R"({"meadowStart": 6, "sunsetStart": 18.0, "nightStart": -3, "x": "y"})"),
            (SceneRanges{6, 18, -3}));
}

TEST(SceneRanges, AnHourThatIsNoIntegerFailsTheWholeValue) {
  for (const char* text :
       {R"({"nightStart": "22"})", R"({"sunsetStart": "18"})", R"({"sunsetStart": true})",
        R"({"sunsetStart": 18.5})", R"({"meadowStart": [7]})", R"({"meadowStart": 1e30})", "[]",
        "7", "null", R"("{}")"})
    EXPECT_EQ(decoded(text), std::nullopt) << text;
}

TEST(SceneRanges, EncodingWritesAllThreeHoursAndReadsBack) {
  // 30 and -1 are no hours of a day, yet they come back unchanged.
  const SceneRanges ranges{5, 30, -1};
  const auto json = toJson(ranges);
  EXPECT_EQ(json.dump(), R"({"meadowStart":5,"nightStart":-1,"sunsetStart":30})");
  EXPECT_EQ(sceneRangesFromJson(json), ranges);
  EXPECT_EQ(toJson(SceneRanges{}).dump(), R"({"meadowStart":7,"nightStart":21,"sunsetStart":17})");
}

}  // namespace
