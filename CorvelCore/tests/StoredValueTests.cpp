/*
 * Pins how stored JSON settings become typed values. A setting is an optional JSON value; the
 * readers for choices, texts, times and vectors answer nullopt when it is absent or of the wrong
 * type, while flags fall back to their default and text lists to an empty list. The way back to
 * JSON is checked too, along with the test for numbers JSON cannot hold and the choice of the
 * configuration folder.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Settings/ConfigFolder.h"
#include "Settings/DockIcon.h"
#include "Settings/StoredValue.h"
#include "Strip/StripSize.h"
#include "Terminal/TerminalApp.h"

namespace {

using Json = nlohmann::json;
using Stored = StoredValue::Stored;

// Malformed text throws in the parser, so a typo in a test table fails the test instead of passing
// as an absent value.
Stored parsed(const char* text) { return Json::parse(text); }

TEST(StoredValue, FlagsAreJsonBooleansOnlyAndNumbersAreNotFlags) {
  struct Case {
    Stored stored;
    bool isTrue;
    bool flagDefaultingTrue;
  };
  // The last column is the result with a default of true. A stored 1 is not a boolean, so isTrue
  // is false while the flag falls back to true; among these rows, just a stored false turns the
  // flag off.
  const std::vector<Case> cases = {
      {std::nullopt, false, true},  {Json(true), true, true},        {Json(false), false, false},
      {Json(1), false, true},       {Json(0), false, true},          {Json("true"), false, true},
      {Json(nullptr), false, true}, {parsed("[true]"), false, true},
  };
  for (const auto& [stored, isTrue, flag] : cases) {
    const std::string shown = stored ? stored->dump() : "absent";
    EXPECT_EQ(StoredValue::isTrue(stored), isTrue) << shown;
    EXPECT_EQ(StoredValue::flag(stored, true), flag) << shown;
    EXPECT_EQ(DockIcon::shown(stored), flag) << shown;
  }
  EXPECT_EQ(DockIcon::defaultsKey, "showDockIcon");
}

TEST(StoredValue, ChoicesAreTheExactRawTexts) {
  EXPECT_EQ(StoredValue::choice<StripSize>(Json("large")), StripSize(StripSize::large));
  // Matching neither trims nor ignores case: "Large" and " large" are both refused.
  for (const Stored& stored :
       {Stored{}, Stored(Json("")), Stored(Json("Large")), Stored(Json(2)), Stored(Json(" large"))})
    EXPECT_EQ(StoredValue::choice<StripSize>(stored), std::nullopt);
  EXPECT_EQ(fromString<TerminalApp>("warp"), TerminalApp::warp);
  EXPECT_EQ(fromString<TerminalApp>("iTerm"), std::nullopt);
  EXPECT_EQ(toString(TerminalApp::iterm), "iterm");
}

TEST(StoredValue, TextsTimesAndVectors) {
  EXPECT_EQ(StoredValue::text(Json("DELL U2720Q")), "DELL U2720Q");
  EXPECT_EQ(StoredValue::text(Json(5)), std::nullopt);

  // A quarter is exact in binary, so the comparison needs no tolerance.
  EXPECT_EQ(StoredValue::time(Json(1767225600.25)), Instant(1767225600.25));
  EXPECT_EQ(StoredValue::time(Json(17)), Instant(17));
  for (const Stored& stored : {Stored{}, Stored(Json(true)), Stored(Json("1767225600"))})
    EXPECT_EQ(StoredValue::time(stored), std::nullopt);

  EXPECT_EQ(StoredValue::vector(parsed("[12.5, -4]")), (Vector{12.5, -4}));
  // A vector is an array of exactly two numbers. Extra or missing elements, an object with named
  // parts and a boolean in place of a number are all refused.
  for (const char* text :
       {"[1]", "[1, 2, 3]", "[1, \"2\"]", "{\"dx\": 1, \"dy\": 2}", "\"[1,2]\"", "[true, 1]"})
    EXPECT_EQ(StoredValue::vector(parsed(text)), std::nullopt) << text;
  EXPECT_EQ(StoredValue::toJson(Vector{12.5, -4}), parsed("[12.5, -4.0]"));
  EXPECT_EQ(StoredValue::toJson(Instant(3.5)), Json(3.5));
}

TEST(StoredValue, TextListsHoldOnlyStringsAndReadUniqueAndSorted) {
  using List = std::vector<std::string>;
  EXPECT_EQ(StoredValue::texts(parsed(R"(["/b", "/a", "/b"])")), (List{"/a", "/b"}));
  // One element that is not a string empties the whole list: ["/a", 3] gives no texts, not just
  // "/a".
  for (const char* text : {R"(["/a", 3])", R"("/a")", "[null]", "{}"})
    EXPECT_EQ(StoredValue::texts(parsed(text)), List{}) << text;
  EXPECT_EQ(StoredValue::texts(std::nullopt), List{});
}

TEST(StoredValue, NonFiniteNumbersHaveNoJsonForm) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(StoredValue::hasJsonForm(Json::parse(R"({"a": [1.5, 2, "x", null, {"b": true}]})")));
  EXPECT_FALSE(StoredValue::hasJsonForm(Json(nan)));
  // The search goes into nested values; the infinity here sits in an object inside an array. The
  // JSON library writes non-finite numbers as null, so they would not read back as numbers.
  EXPECT_FALSE(StoredValue::hasJsonForm(Json::array({1, Json::object({{"b", infinity}})})));
  EXPECT_FALSE(StoredValue::hasJsonForm(StoredValue::toJson(Vector{-infinity, 0})));
}

TEST(ConfigFolder, AnAbsoluteXdgConfigHomeElseTheHomesConfig) {
  EXPECT_EQ(ConfigFolder::resolve("/tmp/conf", "/home/u"), "/tmp/conf");
  // Unset, empty and relative values are ignored. "~/conf" counts as relative, because expanding
  // the tilde is the shell's work.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "conf", "~/conf"})
    EXPECT_EQ(ConfigFolder::resolve(ignored, "/home/u"), "/home/u/.config");
}

}  // namespace
