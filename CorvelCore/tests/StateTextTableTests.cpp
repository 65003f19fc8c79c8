/*
 * Parses the English string table and compares state, place, strip and elapsed texts with their
 * Korean counterparts, the first three in both themes. A pair that reads the same in both
 * languages fails the test. One elapsed label is also checked word for word.
 */
#include <gtest/gtest.h>

#include "CorvelStateSamples.h"
#include "Friends/StripStatus.h"
#include "Map/CorvelPlace.h"

namespace {

// The English table shipped beside the tests holds every state, place, strip and elapsed text.
TEST(ShippedEnglishTable, TranslatesStatePlaceAndStripTexts) {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  // Ends the test on a failed parse, because the next line dereferences the table.
  ASSERT_TRUE(table.has_value());
  const auto english = Localizer::english(*table);
  const auto korean = Localizer::korean();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    auto states = everyCorvelState();
    states.push_back(CorvelState::needsAttention(AttentionKind::answer, ""));
    for (const auto& state : states)
      EXPECT_NE(state.label(english, theme), state.label(korean, theme))
          << toString(state.kind()) << " " << toString(theme);
    for (const auto place : CorvelPlace::allCases())
      EXPECT_NE(place.title(theme, english), place.title(theme, korean)) << place;
    for (const StripStatus status :
         {StripStatus::shown, StripStatus::out, StripStatus::hiddenWhileWorking})
      EXPECT_NE(status.phrase(theme, english), status.phrase(theme, korean)) << status;
  }
  // These are 1 s, 2 min, 2 h and 2 days, so the label is tried at four magnitudes; 7200 / 3600
  // gives the 2 in "2 h" below.
  for (const double seconds : {1.0, 120.0, 7200.0, 172800.0})
    EXPECT_NE(CorvelState::elapsedLabel(seconds, english),
              CorvelState::elapsedLabel(seconds, korean));
  EXPECT_EQ(CorvelState::elapsedLabel(7200, english), "2 h");
}

}  // namespace
