/*
 * Pins how JSON text becomes typed values in three layers. JSONDocument turns text into a value or
 * nothing, JSONFields converts one value to one C++ type or nothing, and JSONObjectReader applies
 * such a conversion to a key and remembers whether a read failed. Conversions are passed to the
 * reader as functions, so a change in what JSONFields accepts also changes which reads fail.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Json/JSONDocument.h"
#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"
#include "NestedJSON.h"
#include "Session/SessionOrigin.h"

namespace {

using Json = nlohmann::json;

// The type of the JSON number does not matter, its value does: 1e3 is parsed as a float and still
// gives 1000. The limits are those of int64, so the unsigned value 2^63 - 1 fits while 2^63 is
// refused, both as an unsigned integer and as a double. Booleans and numeric text are not
// converted.
TEST(JSONFieldsExactInteger, IntegersAndIntegralFloatsOnly) {
  const std::vector<std::pair<Json, std::optional<std::int64_t>>> cases = {
      {12, 12},
      {-3, -3},
      {12.0, 12},
      {Json::parse("1e3"), 1000},
      {-0.0, 0},
      {12.5, std::nullopt},
      {true, std::nullopt},
      {"12", std::nullopt},
      {nullptr, std::nullopt},
      {Json(std::uint64_t{9223372036854775807u}), INT64_MAX},
      {Json(std::uint64_t{9223372036854775808u}), std::nullopt},
      {Json::parse("-9223372036854775808"), INT64_MIN},
      {9223372036854775808.0, std::nullopt},
      {1e300, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  // The dump labels a failing case. Infinity has no JSON form and is printed as null, the same
  // label as the real null case.
  for (const auto& [value, want] : cases)
    EXPECT_EQ(JSONFields::exactInteger(value), want) << value.dump();
}

TEST(JSONFieldsInt32, SignedThirtyTwoBitRange) {
  const std::vector<std::pair<Json, std::optional<std::int32_t>>> cases = {
      {2147483647, INT32_MAX},      {-2147483648LL, INT32_MIN},    {2147483648LL, std::nullopt},
      {3000000000LL, std::nullopt}, {-2147483649LL, std::nullopt}, {4096.0, 4096},
      {4096.5, std::nullopt},       {false, std::nullopt},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(JSONFields::int32(value), want) << value.dump();
}

TEST(JSONFieldsInt64, WholeNumbersAndBooleans) {
  EXPECT_EQ(JSONFields::int64(42), 42);
  EXPECT_EQ(JSONFields::int64(false), std::nullopt);
  EXPECT_EQ(JSONFields::int64(Json::object()), std::nullopt);
}

TEST(JSONFields, KindsAreKeptApart) {
  EXPECT_EQ(JSONFields::string("a"), "a");
  EXPECT_EQ(JSONFields::string(1), std::nullopt);
  EXPECT_EQ(JSONFields::boolean(false), false);
  EXPECT_EQ(JSONFields::boolean(0), std::nullopt);
  EXPECT_EQ(JSONFields::number(2.5), 2.5);
  EXPECT_EQ(JSONFields::number(7), 7.0);
  // nlohmann's own get<double>() would turn true into 1.0, so the conversion has to check the kind
  // first.
  EXPECT_EQ(JSONFields::number(true), std::nullopt) << "a Boolean is never a number";
  EXPECT_EQ(JSONFields::number("7"), std::nullopt);
  EXPECT_EQ(JSONFields::enumeration<SessionOrigin>("ide"), SessionOrigin::ide);
  EXPECT_EQ(JSONFields::enumeration<SessionOrigin>("Ide"), std::nullopt);
  EXPECT_EQ(JSONFields::enumeration<SessionOrigin>(2), std::nullopt);
}

TEST(JSONDocument, ParsesWithoutThrowing) {
  EXPECT_EQ(JSONDocument::parse("[1]"), Json::array({1}));
  EXPECT_EQ(JSONDocument::parse("{\"a\":"), std::nullopt);
  EXPECT_EQ(JSONDocument::parse(""), std::nullopt);
  EXPECT_EQ(JSONDocument::parse("1 2"), std::nullopt);
  // A braced list of pairs that start with a string becomes a JSON object, so the expected value
  // is {"a":1} and not an array.
  EXPECT_EQ(JSONDocument::parseObject("{\"a\":1}"), Json({{"a", 1}}));
  EXPECT_EQ(JSONDocument::parseObject("[]"), std::nullopt);
  EXPECT_EQ(JSONDocument::parseObject("\"x\""), std::nullopt);
}

TEST(JSONDocument, NestingDeeperThanTheLimitIsUnreadable) {
  EXPECT_TRUE(JSONDocument::parseObject(R"({"a":)" + nestedArrays(63) + "}"));
  for (const auto depth : tooDeepDepths) {
    EXPECT_EQ(JSONDocument::parse(nestedArrays(depth)), std::nullopt) << depth;
    // The wrapping object adds one level itself, so depth - 1 arrays inside it nest as deeply as
    // the bare arrays above.
    EXPECT_EQ(JSONDocument::parseObject(R"({"a":)" + nestedArrays(depth - 1) + "}"), std::nullopt)
        << depth;
  }
}

TEST(JSONObjectReader, ThreeForms) {
  struct Case {
    const char* object;
    std::optional<std::string> required, strict, lenient;
    bool failed;
  };
  // Each case reads the key "k" in all three forms from a fresh reader.
  const std::vector<Case> cases = {
      {R"({"k":"v"})", "v", "v", "v", false},
      {R"({})", "", std::nullopt, std::nullopt, true},
      {R"({"k":null})", "", std::nullopt, std::nullopt, true},
      {R"({"k":5})", "", std::nullopt, std::nullopt, true},
  };
  for (const auto& c : cases) {
    const auto object = Json::parse(c.object);
    // A failure sticks to its reader and changes later reads, so each form gets a reader of its
    // own. A failed required read gives an empty string, whereas strict and lenient give an empty
    // optional.
    JSONObjectReader required(object), strict(object), lenient(object);
    EXPECT_EQ(required.required("k", JSONFields::string), c.required) << c.object;
    EXPECT_EQ(strict.strict("k", JSONFields::string), c.strict) << c.object;
    EXPECT_EQ(lenient.lenient("k", JSONFields::string), c.lenient) << c.object;
    EXPECT_EQ(required.failed(), c.failed) << c.object;
    EXPECT_FALSE(lenient.failed()) << c.object;
  }
  // The table leaves out whether the strict reader failed, because that depends on the reason: an
  // absent key is accepted, a value of the wrong kind is a failure. The default is returned in
  // both cases, so a caller has to ask failed() to tell them apart.
  const auto missing = Json::object();
  JSONObjectReader strictMissing(missing);
  EXPECT_EQ(strictMissing.strict("k", JSONFields::string, "default"), "default");
  EXPECT_FALSE(strictMissing.failed()) << "missing or null is the default for a strict read";
  const auto wrongKind = Json::parse(R"({"k":5})");
  JSONObjectReader strictWrongKind(wrongKind);
  EXPECT_EQ(strictWrongKind.strict("k", JSONFields::string, "default"), "default");
  EXPECT_TRUE(strictWrongKind.failed());
}

TEST(JSONObjectReader, StopsAtTheFirstFailure) {
  const auto object = Json::parse(R"({"a":1,"b":"x","c":"y"})");
  JSONObjectReader read(object);
  // The number under "a" fails the strict read. From then on "b" and "c" give the empty string and
  // the fallback although both hold valid strings.
  EXPECT_EQ(read.strict("a", JSONFields::string), std::nullopt);
  EXPECT_EQ(read.required("b", JSONFields::string), "");
  EXPECT_EQ(read.lenient("c", JSONFields::string, "fallback"), "fallback");
  EXPECT_TRUE(read.failed());

  // A value that is no object fails at construction, before the first read.
  JSONObjectReader notAnObject(Json::array({1}));
  EXPECT_TRUE(notAnObject.failed());
  EXPECT_EQ(notAnObject.lenient("a", JSONFields::number), std::nullopt);
}

}  // namespace
