/*
 * Checks the ordered rows of the state legend, each a sample state with its meaning, and the
 * English wording of related board texts. Rows are built from a theme, thresholds and a localizer;
 * the drowsy threshold supplies the minutes in one row. Small tables test the fallback to Korean,
 * and the shipped table is then checked for gaps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Board/BoardGroup.h"
#include "Board/StateLegend.h"
#include "CorvelStateSamples.h"
#include "Map/Busy.h"

namespace {

const auto korean = Localizer::korean();

TEST(StateLegend, TenRowsInOrderWithTheirMeanings) {
  // Order is part of the result: later tests read working at index 1, drowsy at 5 and unknown at
  // 9. Attention and trouble rows carry empty messages.
  const std::vector<StateLegend::Row> expected{
      {CorvelState::newFriend(), "막 열렸어요. 아직 일을 시작하지 않았어요"},
      {CorvelState::working(), "일하고 있어요"},
      {CorvelState::needsAttention(AttentionKind::approval, ""),
       "승인을 기다려요. 눌러서 들어가 답해 주세요"},
      {CorvelState::needsAttention(AttentionKind::answer, ""),
       "내 답을 기다려요. 눌러서 들어가 답해 주세요"},
      {CorvelState::done(), "일을 마쳤어요. 결과를 볼 차례예요"},
      {CorvelState::drowsy(), "마친 지 10분이 지났어요"},
      {CorvelState::asleep(), "세션이 꺼졌어요. 누르면 다시 열려요"},
      {CorvelState::deepSleep(), "꺼진 지 하루가 넘었어요"},
      {CorvelState::trouble(""), "오류가 났어요. 들어가서 확인해 주세요"},
      {CorvelState::unknown(), "상태를 읽지 못했어요"},
  };
  EXPECT_EQ(StateLegend::rows(AppTheme::dessert, Thresholds{}, korean), expected);
  EXPECT_EQ(StateLegend::rows(AppTheme::serious, Thresholds{}, korean), expected);
}

TEST(StateLegend, DrowsyRowInWholeMinutesCutTowardZero) {
  struct Case {
    double drowsy;
    const char* meaning;
  };
  // 90 s is 1.5 minutes and shows 1; -90 s shows -1, where rounding down would give -2. The read
  // limit's 52,560,000 minutes are over 3.1 billion seconds, too many for a signed 32-bit integer.
  for (const auto& [drowsy, meaning] :
       {Case{90, "마친 지 1분이 지났어요"}, Case{59, "마친 지 0분이 지났어요"},
        Case{-90, "마친 지 -1분이 지났어요"},
        Case{Thresholds::readLimit, "마친 지 52560000분이 지났어요"}}) {
    const auto rows = StateLegend::rows(AppTheme::dessert, Thresholds{.drowsy = drowsy}, korean);
    EXPECT_EQ(rows.at(5).meaning, meaning) << drowsy;
  }
}

TEST(StateLegend, WithoutALocalizerTheProcessWideOneSpeaks) {
  const Thresholds t{.drowsy = 1200};
  EXPECT_EQ(StateLegend::rows(AppTheme::serious, t),
            StateLegend::rows(AppTheme::serious, t, Localizer::current()));
}

TEST(StateLegend, EnglishMeaningsComeFromTheTable) {
  const auto english = Localizer::english(
      {{"일하고 있어요", "Working away"}, {"마친 지 %ld분이 지났어요", "Done %ld min ago"}});
  const auto rows = StateLegend::rows(AppTheme::dessert, Thresholds{.drowsy = 600}, english);
  EXPECT_EQ(rows.at(1).meaning, "Working away");
  EXPECT_EQ(rows.at(5).meaning, "Done 10 min ago");
  // The table has no entry for this row, so its Korean text stays.
  EXPECT_EQ(rows.at(9).meaning, "상태를 읽지 못했어요");
}

// The shipped table speaks every legend row, board title and busy word.
TEST(StateLegend, ShippedEnglishTableTranslatesLegendBoardAndBusyTexts) {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  // A failed ASSERT leaves the test here, before *table would read an empty optional.
  ASSERT_TRUE(table.has_value());
  const auto english = Localizer::english(*table);
  const auto englishRows = StateLegend::rows(AppTheme::dessert, Thresholds{}, english);
  const auto koreanRows = StateLegend::rows(AppTheme::dessert, Thresholds{}, korean);
  // A key absent from the table would leave the Korean text on both sides, so a difference shows
  // an entry was found. The Korean count also bounds the English index, so both lists must be
  // equally long.
  for (std::size_t i = 0; i < koreanRows.size(); ++i)
    EXPECT_NE(englishRows[i].meaning, koreanRows[i].meaning) << koreanRows[i].meaning;
  EXPECT_EQ(englishRows[5].meaning, "Finished 10 min ago");
  for (const BoardGroup group : BoardGroup::allCases())
    EXPECT_NE(group.title(english), group.title(korean)) << group.title(korean);
  for (const int level : {0, 1, 2})
    EXPECT_NE(Busy::word(level, english), Busy::word(level, korean));
}

}  // namespace
