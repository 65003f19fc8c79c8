/*
 * Checks the short texts shown for a state: the bubble, the label and the notification, in Korean
 * and English and in both looks. Bubbles and labels exist for states that need attention and
 * shorten the name, while notifications also cover trouble and keep the name whole. The length is
 * counted in user-perceived characters, and the room for a name depends on the translated text
 * around it.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CorvelStateSamples.h"
#include "Graphemes.h"
#include "Strip/OverlayText.h"

namespace {

const auto korean = Localizer::korean();
const auto approval = CorvelState::needsAttention(AttentionKind::approval, "allow?");
const auto answer = CorvelState::needsAttention(AttentionKind::answer, "which?");
// Thirty single-byte characters, so substr on bytes cuts at whole characters.
const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";

// EXPECT_TRUE reports a table that cannot be parsed but goes on, and the empty table keeps
// value_or from failing. ASSERT_TRUE cannot be used here because it needs a function returning
// void.
Localizer shippedEnglish() {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  EXPECT_TRUE(table.has_value());
  return Localizer::english(table.value_or(Localizer::Table{}));
}

// The whole bubble is held to 20 characters. The text after the name takes 11, which leaves 9 for
// the name: 8 letters and the ellipsis.
TEST(OverlayTextBubble, LongNameIsCutToTheLimit) {
  const auto text = OverlayText::bubble(thirty, approval, korean);
  EXPECT_EQ(text, "abcdefgh…: 승인이 필요해요!");
  EXPECT_EQ(Graphemes::count(*text), 20u);
}

TEST(OverlayTextBubble, FittingNamesStayWhole) {
  EXPECT_EQ(OverlayText::bubble("푸링", answer, korean), "푸링: 답변이 필요해요!");
  EXPECT_EQ(OverlayText::bubble("abcdefghi", approval, korean), "abcdefghi: 승인이 필요해요!")
      << "9 characters is exactly the room";
  EXPECT_EQ(OverlayText::bubble("abcdefghij", approval, korean), "abcdefgh…: 승인이 필요해요!");
}

TEST(OverlayTextBubble, CountsUserPerceivedCharacters) {
  // Nine clusters, one of them a family emoji of several scalars: it fits whole.
  const std::string name = "👨‍👩‍👧한글e\u0301abcde";
  EXPECT_EQ(OverlayText::bubble(name, approval, korean), name + ": 승인이 필요해요!");
  EXPECT_EQ(OverlayText::bubble(name + "x", approval, korean),
            "👨‍👩‍👧한글e\u0301abcd…: 승인이 필요해요!");
}

// Goes through the sample states and expects a text exactly when the kind is needsAttention.
TEST(OverlayTextBubble, OnlyForNeedsAttention) {
  for (const auto& state : everyCorvelState()) {
    const bool waiting = state.kind() == CorvelState::Kind::needsAttention;
    EXPECT_EQ(OverlayText::bubble("x", state, korean).has_value(), waiting)
        << toString(state.kind());
    EXPECT_EQ(OverlayText::label("x", state, AppTheme::serious, korean).has_value(), waiting);
  }
}

// Here the 20 characters belong to the name alone and the suffix is not counted. A longer name
// keeps 19 and gets the ellipsis. The dessert look uses the bubble's text and its tighter limit.
TEST(OverlayTextLabel, SeriousRoomIsTwenty) {
  const std::string twenty = thirty.substr(0, 20);
  EXPECT_EQ(OverlayText::label(twenty, approval, AppTheme::serious, korean),
            twenty + " · 승인 필요");
  EXPECT_EQ(OverlayText::label(thirty, answer, AppTheme::serious, korean),
            thirty.substr(0, 19) + "… · 답변 필요");
  EXPECT_EQ(OverlayText::label(thirty, approval, AppTheme::dessert, korean),
            OverlayText::bubble(thirty, approval, korean));
}

// The placeholder itself counts as one of the 18 characters, so the room is 20 - 17 = 3: two
// letters and the ellipsis.
TEST(OverlayTextLabel, EnglishFormatsAreMeasuredToo) {
  const auto english = shippedEnglish();
  // "\uE000: needs approval!" has 18 characters, leaving a room of 3.
  EXPECT_EQ(OverlayText::bubble("Puddy", approval, english), "Pu…: needs approval!");
  EXPECT_EQ(OverlayText::label("api", answer, AppTheme::serious, english), "api · answer needed");
}

// The text around the name is already longer than 20 characters. The room still does not drop
// below 1, so a one-letter name stays whole and a longer one becomes the ellipsis.
TEST(OverlayTextLabel, NoRoomLeavesOnlyTheEllipsis) {
  const auto wordy =
      Localizer::english({{"%@: 승인이 필요해요!", "%@ asks you to approve what it wants to do"}});
  EXPECT_EQ(OverlayText::bubble("api", approval, wordy),
            "… asks you to approve what it wants to do");
  EXPECT_EQ(OverlayText::bubble("a", approval, wordy), "a asks you to approve what it wants to do");
}

// The particle follows the last syllable: 푸링 ends in a consonant and takes 이, 도니 ends in a vowel
// and takes 가, and a name in Latin letters gets both as 이(가). The trouble message itself does not
// appear in the text.
TEST(OverlayTextNotification, BothLooksWithParticles) {
  struct Case {
    std::string name;
    CorvelState state;
    AppTheme theme;
    std::optional<std::string> want;
  };
  const std::vector<Case> cases = {
      {"푸링", approval, AppTheme::dessert, "푸링이 확인을 기다려요"},
      {"도니", answer, AppTheme::dessert, "도니가 확인을 기다려요"},
      {"api-server", approval, AppTheme::dessert, "api-server이(가) 확인을 기다려요"},
      {"푸링", CorvelState::trouble("boom"), AppTheme::dessert, "푸링에 문제가 생겼어요"},
      {"푸링", approval, AppTheme::serious, "푸링 · 승인 필요"},
      {"푸링", answer, AppTheme::serious, "푸링 · 답변 필요"},
      {"푸링", CorvelState::trouble("boom"), AppTheme::serious, "푸링 · 오류"},
      {thirty, approval, AppTheme::serious, thirty + " · 승인 필요"},
      {"푸링", CorvelState::done(), AppTheme::dessert, std::nullopt},
      {"푸링", CorvelState::working(), AppTheme::serious, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OverlayText::notification(c.name, c.state, c.theme, korean), c.want) << c.name;
}

// The English sentence takes a Korean name as it stands, with no particle attached.
TEST(OverlayTextNotification, EnglishHasNoParticle) {
  const auto english = shippedEnglish();
  EXPECT_EQ(OverlayText::notification("푸링", approval, AppTheme::dessert, english),
            "푸링 is waiting for you");
  EXPECT_EQ(OverlayText::notification("api", CorvelState::trouble("x"), AppTheme::serious, english),
            "api · error");
}

}  // namespace
