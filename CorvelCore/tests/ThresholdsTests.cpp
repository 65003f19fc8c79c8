/*
 * Checks the default thresholds, how they are read from JSON that may be incomplete or malformed,
 * and that writing then reading gives back the same values.
 */
#include <gtest/gtest.h>

#include "Session/Thresholds.h"

namespace {

using Json = nlohmann::json;

TEST(Thresholds, DefaultsAndConstruction) {
  const Thresholds defaults;
  EXPECT_EQ(defaults, (Thresholds{1800, 600, 86400, 604800}));
  // Four values are enough to build one; the flag left out is false.
  EXPECT_FALSE((Thresholds{1, 2, 3, 4}.autoHideEnabled));
  EXPECT_NE(defaults, (Thresholds{1800, 600, 86400, 604800, true}));
  EXPECT_NE(defaults, (Thresholds{1800, 601, 86400, 604800}));
  EXPECT_EQ(Thresholds::defaultsKey, "thresholds");
}

TEST(ThresholdsJson, Reading) {
  // Each field is read by itself: one that is missing or of the wrong type keeps its default while
  // the others are still taken. The flag accepts only a real boolean, so 1 is ignored. Zero and
  // negatives are allowed, but sizes are limited, so -1e300 becomes -3'153'600'000.
  const std::vector<std::pair<const char*, Thresholds>> cases = {
      {"{}", Thresholds{}},
      {R"({"drowsy":300,"longRun":"x"})", Thresholds{1800, 300, 86400, 604800}},
      {R"({"autoHideEnabled":1})", Thresholds{}},
      {R"({"autoHideEnabled":true,"autoHide":60.5})", Thresholds{1800, 600, 86400, 60.5, true}},
      {R"({"longRun":null,"drowsy":true,"deepSleep":[1],"autoHide":{}})", Thresholds{}},
      {R"({"longRun":0,"drowsy":-5})", Thresholds{0, -5, 86400, 604800}},
      {R"({"longRun":1e300,"drowsy":-1e300,"deepSleep":18446744073709551615})",
       Thresholds{3'153'600'000, -3'153'600'000, 3'153'600'000, 604800}},
      {R"({"deepSleep":3153600000,"other":1})", Thresholds{1800, 600, 3'153'600'000, 604800}},
  };
  for (const auto& [text, want] : cases)
    EXPECT_EQ(thresholdsFromJson(Json::parse(text)), want) << text;
  // JSON that isn't an object gives no value at all, unlike `{}`, which gives the defaults.
  EXPECT_EQ(thresholdsFromJson(Json::array()), std::nullopt);
  EXPECT_EQ(thresholdsFromJson(Json(5)), std::nullopt);
}

TEST(ThresholdsJson, WritesAllFiveKeysAndRoundTrips) {
  const Thresholds custom{60, 120.5, 0, 3600, true};
  EXPECT_EQ(toJson(custom), Json::parse(R"({"autoHide":3600.0,"autoHideEnabled":true,
                                             "deepSleep":0.0,"drowsy":120.5,"longRun":60.0})"));
  EXPECT_EQ(thresholdsFromJson(toJson(Thresholds{})), Thresholds{});
  EXPECT_EQ(thresholdsFromJson(toJson(custom)), custom);
}

}  // namespace
