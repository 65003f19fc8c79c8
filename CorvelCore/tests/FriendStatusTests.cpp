/*
 * Checks the texts that describe a friend: the title of its place, the phrase for its strip
 * status, and the two lines that combine them. Most cases run in both looks, dessert and serious,
 * with the Korean localizer. Two tests use small English tables to show which key each look
 * searches for and that a missing entry falls back to the Korean text.
 */
#include <gtest/gtest.h>

#include "Friends/Friend.h"
#include "Friends/FriendStatus.h"
#include "Friends/StripStatus.h"
#include "Map/CorvelPlace.h"

namespace {

const auto korean = Localizer::korean();

// Leaves stripOut at its default, which the strip tests below rely on being false until they set
// it.
Friend workingFriend() {
  Friend f;
  f.id = "s1";
  f.name = "api";
  f.state = CorvelState::working();
  return f;
}

TEST(CorvelPlaceTitle, BothLooks) {
  const std::vector<std::tuple<CorvelPlace, const char*, const char*>> cases = {
      {CorvelPlace::workshop, "작업실", "진행 중"},
      {CorvelPlace::plaza, "내 차례 광장", "나를 기다려요"},
      {CorvelPlace::dorm, "숙소", "쉬는 중"},
  };
  for (const auto& [place, dessert, serious] : cases) {
    EXPECT_EQ(place.title(AppTheme::dessert, korean), dessert);
    EXPECT_EQ(place.title(AppTheme::serious, korean), serious);
  }
}

// The serious look searches under a key with the prefix serious| and does not fall back to the
// plain key. The table holds a plain entry for 진행 중, yet the serious workshop title stays Korean,
// while 쉬는 중 has a prefixed entry and becomes Resting.
TEST(CorvelPlaceTitle, EnglishSeriousTitleNeverBorrowsThePlainEntry) {
  const auto english = Localizer::english(
      {{"작업실", "Workshop"}, {"진행 중", "Working"}, {"serious|쉬는 중", "Resting"}});
  EXPECT_EQ(CorvelPlace(CorvelPlace::workshop).title(AppTheme::dessert, english), "Workshop");
  EXPECT_EQ(CorvelPlace(CorvelPlace::workshop).title(AppTheme::serious, english), "진행 중");
  EXPECT_EQ(CorvelPlace(CorvelPlace::dorm).title(AppTheme::serious, english), "Resting");
  EXPECT_EQ(CorvelPlace(CorvelPlace::plaza).title(AppTheme::dessert, english), "내 차례 광장");
}

// The second argument of StripStatus::of decides between shown and hiddenWhileWorking only while
// stripOut is false. Once it is true, both values give out.
TEST(StripStatus, OutWinsOverTheStrip) {
  auto f = workingFriend();
  EXPECT_EQ(StripStatus::of(f, true), StripStatus::shown);
  EXPECT_EQ(StripStatus::of(f, false), StripStatus::hiddenWhileWorking);
  f.stripOut = true;
  EXPECT_EQ(StripStatus::of(f, true), StripStatus::out);
  EXPECT_EQ(StripStatus::of(f, false), StripStatus::out);
}

TEST(StripStatus, PhrasesInBothLooks) {
  const std::vector<std::tuple<StripStatus, const char*, const char*>> cases = {
      {StripStatus::shown, "독 위에 보여요", "독 위에 있어요"},
      {StripStatus::out, "줄에서 뺐어요", "줄에서 뺐어요"},
      {StripStatus::hiddenWhileWorking, "일하는 중이라 잠깐 안 보여요",
       "진행 중이라 잠깐 빠졌어요"},
  };
  for (const auto& [status, dessert, serious] : cases) {
    EXPECT_EQ(status.phrase(AppTheme::dessert, korean), dessert);
    EXPECT_EQ(status.phrase(AppTheme::serious, korean), serious);
  }
}

TEST(StripStatus, EnglishTableThatLacksAPhrase) {
  // The Korean phrase for out is the same in both looks, but the keys differ: the dessert look
  // finds the plain entry, the serious look wants a prefixed one and keeps the Korean.
  const auto english = Localizer::english(
      {{"줄에서 뺐어요", "Taken off the row"}, {"serious|독 위에 있어요", "On the Dock"}});
  const StripStatus out = StripStatus::out;
  EXPECT_EQ(out.phrase(AppTheme::dessert, english), "Taken off the row");
  EXPECT_EQ(out.phrase(AppTheme::serious, english), "줄에서 뺐어요");
  EXPECT_EQ(StripStatus(StripStatus::shown).phrase(AppTheme::serious, english), "On the Dock");
  EXPECT_EQ(StripStatus(StripStatus::shown).phrase(AppTheme::dessert, english), "독 위에 보여요");
}

TEST(FriendStatus, LineNamesTheBuildingInTheDessertLookOnly) {
  auto f = workingFriend();
  EXPECT_EQ(FriendStatus::line(f, true, AppTheme::dessert, korean), "작업실 · 독 위에 보여요");
  EXPECT_EQ(FriendStatus::line(f, true, AppTheme::serious, korean), "독 위에 있어요");
  // Deep sleep moves the friend from the workshop to the dorm, which changes the first half of the
  // dessert line.
  f.state = CorvelState::deepSleep();
  f.stripOut = true;
  EXPECT_EQ(FriendStatus::line(f, true, AppTheme::dessert, korean), "숙소 · 줄에서 뺐어요");
  const auto serious = FriendStatus::line(f, false, AppTheme::serious, korean);
  // The separator appears only when a place title precedes the phrase, so its absence shows that
  // the serious line has no building.
  EXPECT_EQ(serious.find(" · "), std::string::npos);
}

// The parts are name, state, place title and strip phrase, joined by commas. Unlike the line
// above, the serious look keeps the place here.
TEST(FriendStatus, VoiceOverJoinsFourParts) {
  auto f = workingFriend();
  EXPECT_EQ(FriendStatus::voiceOver(f, false, AppTheme::dessert, korean),
            "api, 진행 중, 작업실, 일하는 중이라 잠깐 안 보여요");
  // Trouble puts the friend in the plaza, and the message boom is not read out.
  f.state = CorvelState::trouble("boom");
  EXPECT_EQ(FriendStatus::voiceOver(f, true, AppTheme::serious, korean),
            "api, 오류, 나를 기다려요, 독 위에 있어요");
}

}  // namespace
