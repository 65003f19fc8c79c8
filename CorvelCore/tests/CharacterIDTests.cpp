/*
 * Checks the list of characters: its order, the conversion between a character and its name, the
 * Korean nicknames and their translation. The whole list is written out once, and the other tests
 * compare against the same set of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Characters/CharacterID.h"

namespace {

TEST(CharacterID, CasesInOrderWithTheirNamesAndNicknames) {
  // The order matters beyond this list, since the assigner's hash picks a character by its place
  // in the pool.
  const std::vector<std::tuple<CharacterID, std::string_view, std::string_view>> want = {
      {CharacterID::pudding, "pudding", "푸링"},
      {CharacterID::macaron, "macaron", "롱이"},
      {CharacterID::bungeoppang, "bungeoppang", "붕붕"},
      {CharacterID::mochi, "mochi", "모찌"},
      {CharacterID::softserve, "softserve", "소프티"},
      {CharacterID::donut, "donut", "도니"},
      {CharacterID::cupcake, "cupcake", "케키"},
      {CharacterID::gummyBear, "gummyBear", "곰곰"},
      {CharacterID::strawberryMilk, "strawberryMilk", "딸랑"},
      {CharacterID::bananaMilk, "bananaMilk", "바나"},
      {CharacterID::riceBall, "riceBall", "주먹이"},
      {CharacterID::dumpling, "dumpling", "만둥"},
      {CharacterID::hotteok, "hotteok", "호호"},
      {CharacterID::cottonCandy, "cottonCandy", "솜솜"},
      {CharacterID::dango, "dango", "동동"},
      {CharacterID::pancake, "pancake", "폭신"},
      {CharacterID::takoyaki, "takoyaki", "타코"},
      {CharacterID::cookie, "cookie", "바삭"},
      {CharacterID::eggRoll, "eggRoll", "또르"},
      {CharacterID::creamPuff, "creamPuff", "슈슈"},
  };
  const auto cases = allCases<CharacterID>();
  // Stops the test on a different count, because the loop indexes both lists by the same i.
  ASSERT_EQ(cases.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const auto& [character, name, nickname] = want[i];
    EXPECT_EQ(cases[i], character) << i;
    EXPECT_EQ(toString(character), name);
    EXPECT_EQ(fromString<CharacterID>(name), character);
    EXPECT_EQ(character.koreanName(), nickname);
  }
}

TEST(CharacterID, FromStringIsExact) {
  // Matching takes no account of near misses: a different case, a trailing space, an empty text
  // and a nickname all give no character.
  for (const char* text : {"tiramisu", "Mochi", "mochi ", "", "gummybear", "푸링"})
    EXPECT_EQ(fromString<CharacterID>(text), std::nullopt) << text;
  EXPECT_EQ(toString(CharacterID::gummyBear), "gummyBear");
}

TEST(CharacterID, DrawnIsEveryCaseAndNoneAwaitsApproval) {
  const auto drawn = CharacterID::drawn();
  const auto cases = allCases<CharacterID>();
  // The form with both end iterators also compares lengths, so a shorter or longer pool fails.
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), cases.begin(), cases.end()));
  EXPECT_TRUE(CharacterID::pendingApproval().empty());
}

TEST(CharacterID, DisplayNameThroughTheLocalizer) {
  const Localizer english = Localizer::english({{"모찌", "Mochi"}});
  const CharacterID mochi = CharacterID::mochi;
  const CharacterID donut = CharacterID::donut;
  EXPECT_EQ(mochi.displayName(english), "Mochi");
  // A nickname missing from the English table is shown in Korean, not left empty.
  EXPECT_EQ(donut.displayName(english), "도니");
  EXPECT_EQ(mochi.displayName(Localizer::korean()), "모찌");
  // The language decides, not the table: a Korean localizer that carries English entries still
  // gives the Korean nickname.
  EXPECT_EQ(mochi.displayName(Localizer{Localizer::Language::korean, english.table}), "모찌");
}

}  // namespace
