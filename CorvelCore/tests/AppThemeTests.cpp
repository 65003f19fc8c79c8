/*
 * Pins down how AppTheme is read from stored JSON, converted to and from text, titled through a
 * Localizer and used to choose between two callables. A stored value that does not match falls
 * back to dessert, while fromString reports an unknown name as nullopt. The Korean titles double
 * as keys into the English table, so a missing entry shows the Korean text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "L10n/AppTheme.h"

namespace {

using Json = nlohmann::json;

TEST(AppTheme, StoredIsSeriousOnlyForTheExactText) {
  // Json() is null. Case, a leading space or a wrapping array or object is enough to miss the
  // match, and no wrong type may throw.
  const std::vector<std::pair<Json, AppTheme>> cases = {
      {Json(), AppTheme::dessert},
      {Json("serious"), AppTheme::serious},
      {Json("dessert"), AppTheme::dessert},
      {Json("Serious"), AppTheme::dessert},
      {Json(" serious"), AppTheme::dessert},
      {Json(""), AppTheme::dessert},
      {Json(1), AppTheme::dessert},
      {Json(true), AppTheme::dessert},
      {Json::array({"serious"}), AppTheme::dessert},
      {Json::object({{"theme", "serious"}}), AppTheme::dessert},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(AppTheme::stored(value), want) << value;
}

TEST(AppTheme, CasesNamesAndKey) {
  EXPECT_EQ(allCases<AppTheme>(), (std::array<AppTheme, 2>{AppTheme::dessert, AppTheme::serious}));
  EXPECT_EQ(toString(AppTheme(AppTheme::serious)), "serious");
  EXPECT_EQ(toString(AppTheme::dessert), "dessert");
  EXPECT_EQ(fromString<AppTheme>("serious"), AppTheme::serious);
  EXPECT_EQ(fromString<AppTheme>("Serious"), std::nullopt);
  EXPECT_EQ(AppTheme::defaultsKey, "theme");
}

TEST(AppTheme, Title) {
  const Localizer english = Localizer::english({{"디저트", "Dessert"}, {"진지한", "Serious"}});
  EXPECT_EQ(AppTheme(AppTheme::dessert).title(Localizer::korean()), "디저트");
  EXPECT_EQ(AppTheme(AppTheme::serious).title(Localizer::korean()), "진지한");
  EXPECT_EQ(AppTheme(AppTheme::dessert).title(english), "Dessert");
  EXPECT_EQ(AppTheme(AppTheme::serious).title(english), "Serious");
  EXPECT_EQ(AppTheme(AppTheme::serious).title(Localizer::english({})), "진지한");
}

TEST(AppTheme, PickCallsOnlyTheChosenAlternative) {
  // The counters run on across both picks: serious then dessert leaves each at 1, so the callable
  // not chosen never ran.
  int dessertCalls = 0;
  int seriousCalls = 0;
  const auto pick = [&](AppTheme theme) {
    return theme.pick(
        [&] {
          ++dessertCalls;
          return std::string("친구");
        },
        [&] {
          ++seriousCalls;
          return std::string("세션");
        });
  };
  EXPECT_EQ(pick(AppTheme::serious), "세션");
  EXPECT_EQ(dessertCalls, 0);
  EXPECT_EQ(pick(AppTheme::dessert), "친구");
  EXPECT_EQ(dessertCalls, 1);
  EXPECT_EQ(seriousCalls, 1);
}

TEST(AppTheme, BehavesLikeAnEnumeration) {
  const AppTheme theme = AppTheme::serious;
  // Compiles only while AppTheme converts implicitly to something a switch accepts. FAIL() returns
  // from the test, so the first case cannot fall through.
  switch (theme) {
    case AppTheme::dessert:
      FAIL();
    case AppTheme::serious:
      break;
  }
  EXPECT_TRUE(theme == AppTheme::serious);
  EXPECT_TRUE(theme != AppTheme(AppTheme::dessert));
}

}  // namespace
