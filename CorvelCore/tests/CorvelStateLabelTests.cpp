/*
 * Checks the words shown for a state in both looks, in Korean and through an English table, along
 * with the clock and elapsed-time strings. Most tests build their own Localizer and pass it in, so
 * the expected text does not hang on the language of the process. Local hours depend on the time
 * zone, so a test that reads them holds a ZoneOverride for as long as it does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CorvelStateSamples.h"
#include "State/CorvelState.h"
#include "ZoneOverride.h"

namespace {

// 2024-01-01 00:05:00 UTC, 09:05 in Seoul.
const Instant fivePastNineInSeoul(1'704'067'500);

TEST(CorvelStateLabel, KoreanInBothLooks) {
  const ZoneOverride seoul("Asia/Seoul");
  const auto korean = Localizer::korean();
  // Each row gives a state, its dessert text and its serious text. Calling label without a theme
  // must give the dessert one.
  const std::vector<std::tuple<CorvelState, const char*, const char*>> cases = {
      {CorvelState::trouble("boom"), "문제 생김", "오류"},
      {CorvelState::needsAttention(AttentionKind::approval, "x"), "확인 필요 · 승인", "승인 필요"},
      {CorvelState::needsAttention(AttentionKind::answer, "x"), "확인 필요 · 답변", "답변 필요"},
      {CorvelState::scheduled(fivePastNineInSeoul), "예약해 둠 · 9:05", "예약됨 · 9:05"},
      {CorvelState::longRunning(), "오래 진행 중", "장시간 실행"},
      {CorvelState::working(), "진행 중", "진행 중"},
      {CorvelState::newFriend(), "새 친구", "새 세션"},
      {CorvelState::done(), "완료", "완료"},
      {CorvelState::drowsy(), "꾸벅", "대기"},
      {CorvelState::asleep(), "잠", "종료됨"},
      {CorvelState::deepSleep(), "깊은 잠", "오래 전 종료"},
      {CorvelState::unknown(), "알 수 없음", "알 수 없음"},
  };
  for (const auto& [state, dessert, serious] : cases) {
    EXPECT_EQ(state.label(korean), dessert);
    EXPECT_EQ(state.label(korean, AppTheme::dessert), dessert);
    EXPECT_EQ(state.label(korean, AppTheme::serious), serious);
  }
}

TEST(CorvelStateLabel, EnglishTableAndItsGaps) {
  const ZoneOverride utc("UTC");
  // Keys are the Korean texts themselves. The prefix "serious|" marks an entry for the serious
  // look, and %@ takes the clock string. A text with no matching entry comes out in Korean.
  const auto english = Localizer::english({
      {"완료", "Done"},
      {"진행 중", "Working"},
      {"serious|진행 중", "In progress"},
      {"잠", "Asleep"},
      {"serious|종료됨", "Ended"},
      {"예약해 둠 · %@", "Napping till %@"},
      {"serious|예약됨 · %@", "Scheduled · %@"},
      {"오류", "Plain error entry"},
  });
  const auto wake = CorvelState::scheduled(fivePastNineInSeoul);
  EXPECT_EQ(wake.label(english), "Napping till 0:05");
  EXPECT_EQ(wake.label(english, AppTheme::serious), "Scheduled · 0:05");
  // done, working and unknown keep the dessert lookup in the plain look, so no "serious|완료".
  EXPECT_EQ(CorvelState::done().label(english, AppTheme::serious), "Done");
  // The table does hold "serious|진행 중", yet "In progress" must not appear, because working is
  // looked up by its plain key in both looks.
  EXPECT_EQ(CorvelState::working().label(english, AppTheme::serious), "Working");
  EXPECT_EQ(CorvelState::unknown().label(english, AppTheme::serious), "알 수 없음");
  EXPECT_EQ(CorvelState::asleep().label(english), "Asleep");
  // The serious text differs from the dessert one here, so it is found under its own prefixed key.
  EXPECT_EQ(CorvelState::asleep().label(english, AppTheme::serious), "Ended");
  // The plain look never borrows a plain entry for its own text.
  EXPECT_EQ(CorvelState::trouble("x").label(english, AppTheme::serious), "오류");
  EXPECT_EQ(CorvelState::drowsy().label(english), "꾸벅");
}

TEST(CorvelStateLabel, ProcessWideLocalizer) {
  for (const auto& state : everyCorvelState())
    EXPECT_EQ(state.label(), state.label(Localizer::current()));
}

TEST(CorvelStateClock, HourAndMinuteInTheLocalZone) {
  {
    const ZoneOverride seoul("Asia/Seoul");
    EXPECT_EQ(CorvelState::clock(fivePastNineInSeoul), "9:05");
    // Seconds are dropped, not rounded: 59.9 s later it is still 9:05.
    EXPECT_EQ(CorvelState::clock(fivePastNineInSeoul + 59.9), "9:05");
    // 14 h 54 min after 09:05 is 23:59, the last minute of the day.
    EXPECT_EQ(CorvelState::clock(fivePastNineInSeoul + 14 * 3600 + 54 * 60), "23:59");
  }
  const ZoneOverride utc("UTC");
  EXPECT_EQ(CorvelState::clock(fivePastNineInSeoul), "0:05");
  // Half a second before the epoch must round down into 23:59:59. Cutting toward zero would give
  // 0:00.
  EXPECT_EQ(CorvelState::clock(Instant(-0.5)), "23:59")
      << "a fraction before 1970 is the minute before";
  // Neither NaN nor 1e300 is a time of day, and both must still give a string.
  EXPECT_EQ(CorvelState::clock(Instant(std::nan(""))), "0:00");
  EXPECT_EQ(CorvelState::clock(Instant(1e300)), "0:00");
}

TEST(CorvelStateElapsed, WholeUnitsTruncated) {
  const auto korean = Localizer::korean();
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // The unit changes at 60, 3600 and 86400 s, and the count is cut down: 119 s is 1 minute and 2.9
  // days are 2 days. Anything under a minute, negative or NaN reads as 방금. 2^62 days still print
  // exactly, while 2^63 days and more stop at the largest signed 64-bit number.
  const std::vector<std::pair<double, const char*>> cases = {
      {0, "방금"},
      {59.9, "방금"},
      {-5, "방금"},
      {-infinity, "방금"},
      {std::nan(""), "방금"},
      {60, "1분"},
      {119, "1분"},
      {3599, "59분"},
      {3600, "1시간"},
      {86399, "23시간"},
      {86400, "1일"},
      {86400 * 2.9, "2일"},
      {std::ldexp(86400, 62), "4611686018427387904일"},
      {std::ldexp(86400, 63), "9223372036854775807일"},
      {1e300, "9223372036854775807일"},
      {infinity, "9223372036854775807일"},
  };
  for (const auto& [seconds, want] : cases)
    EXPECT_EQ(CorvelState::elapsedLabel(seconds, korean), want) << seconds;
}

TEST(CorvelStateElapsed, EnglishUsesTheElapsedContext) {
  // Elapsed texts are looked up only under "elapsed|". The hours entry lacks that prefix, so 7200
  // s must stay Korean.
  const auto english = Localizer::english({
      {"elapsed|%ld분", "%ld min"},
      {"elapsed|%ld일", "%ldd"},
      {"%ld시간", "plain hours entry %ld"},
  });
  EXPECT_EQ(CorvelState::elapsedLabel(150, english), "2 min");
  EXPECT_EQ(CorvelState::elapsedLabel(86400 * 3, english), "3d");
  EXPECT_EQ(CorvelState::elapsedLabel(7200, english), "2시간");
  EXPECT_EQ(CorvelState::elapsedLabel(1, english), "방금");
}

}  // namespace
