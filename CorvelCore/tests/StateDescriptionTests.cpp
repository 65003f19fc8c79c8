/*
 * Checks the sentences, status lines and origin labels built from a friend, word for word. Most
 * tests run a table of friends through StateDescription with a Korean localizer, which gives the
 * source texts; others use a small English table to show which key is looked up and what happens
 * when it is absent. The dessert and serious themes are the two voices compared. Clock times
 * depend on the process's time zone, so tests that expect one hold a ZoneOverride while the text
 * is built.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Friends/Friend.h"
#include "Friends/StateDescription.h"
#include "L10n/Localizer.h"
#include "Process/AppIdentity.h"
#include "ZoneOverride.h"

namespace {

constexpr AppTheme dessert = AppTheme::dessert;
constexpr AppTheme serious = AppTheme::serious;
const Localizer korean = Localizer::korean();

// 2026-01-01 00:00 UTC.
constexpr double newYear = 1'767'225'600;

// stateSince is not set here, so a test that expects an age in the status line has to assign it
// afterwards.
Friend friendIn(CorvelState state, std::optional<std::string> detail = std::nullopt,
                bool backgroundWork = false) {
  return Friend{
      .state = std::move(state), .detail = std::move(detail), .backgroundWork = backgroundWork};
}

// One friend with the whole text expected under each theme; what names the case in failure output.
struct SentenceCase {
  const char* what;
  Friend friendRecord;
  std::string dessert;
  std::string plain;
};

TEST(StateDescription, TextWordsEveryStateInBothVoices) {
  using K = AttentionKind;
  // Line breaks join up to three parts: state sentence, detail, background note. The default
  // trouble message is not repeated as a detail, whereas any other message gets its own line. A
  // detail also swaps the working and long-running sentences for shorter ones, and an empty but
  // present detail still does so, leaving a trailing line break. Per cent signs in a message or
  // detail must come out as they went in.
  const std::vector<SentenceCase> cases = {
      {"approval", friendIn(CorvelState::needsAttention(K::approval, "Bash 실행")),
       "승인을 기다려요\nBash 실행", "승인 대기 중이에요\nBash 실행"},
      {"answer", friendIn(CorvelState::needsAttention(K::answer, "확인이 필요해요")),
       "답을 기다려요\n확인이 필요해요", "답변 대기 중이에요\n확인이 필요해요"},
      {"trouble, default message", friendIn(CorvelState::trouble("문제가 생겼어요")),
       "문제가 생겼어요", "오류가 났어요"},
      {"trouble, own message", friendIn(CorvelState::trouble("rate limit")),
       "문제가 생겼어요\nrate limit", "오류가 났어요\nrate limit"},
      {"trouble, per cent", friendIn(CorvelState::trouble("50% done %@ %d")),
       "문제가 생겼어요\n50% done %@ %d", "오류가 났어요\n50% done %@ %d"},
      {"long running", friendIn(CorvelState::longRunning()), "오래 일하고 있어요. 한번 봐 주세요",
       "오래 실행 중이에요. 확인해 보세요"},
      {"long running, detail", friendIn(CorvelState::longRunning(), "50% %@"),
       "오래 일하고 있어요\n50% %@", "오래 실행 중이에요\n50% %@"},
      {"working", friendIn(CorvelState::working()), "열심히 일하고 있어요", "실행 중이에요"},
      {"working, empty detail", friendIn(CorvelState::working(), ""), "일하고 있어요\n",
       "실행 중이에요\n"},
      {"working, detail, background", friendIn(CorvelState::working(), "Bash", true),
       "일하고 있어요\nBash\n백그라운드 작업이 끝나길 기다리고 있어요",
       "실행 중이에요\nBash\n백그라운드 작업이 끝나길 기다리고 있어요"},
      {"new", friendIn(CorvelState::newFriend()), "방금 코르벨에 왔어요", "방금 시작했어요"},
      {"done", friendIn(CorvelState::done()), "일을 마쳤어요. 결과를 확인해 보세요",
       "작업을 마쳤어요. 결과를 확인해 보세요"},
      {"drowsy", friendIn(CorvelState::drowsy()), "일을 마치고 꾸벅꾸벅 졸고 있어요",
       "작업을 마치고 대기 중이에요"},
      {"asleep", friendIn(CorvelState::asleep()), "세션이 꺼져서 자요", "세션이 종료됐어요"},
      {"deep sleep, background", friendIn(CorvelState::deepSleep(), std::nullopt, true),
       "오랫동안 깊이 자고 있어요\n백그라운드 작업이 끝나길 기다리고 있어요",
       "오래 전에 종료됐어요\n백그라운드 작업이 끝나길 기다리고 있어요"},
      {"unknown", friendIn(CorvelState::unknown()), "지금 상태를 알 수 없어요",
       "지금 상태를 알 수 없어요"},
  };
  for (const SentenceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StateDescription::text(c.friendRecord, dessert, korean), c.dessert);
    EXPECT_EQ(StateDescription::text(c.friendRecord, serious, korean), c.plain);
  }
}

TEST(StateDescription, ScheduledTextShowsTheLocalWakeUpTime) {
  const ZoneOverride seoul("Asia/Seoul");
  // Five minutes past midnight UTC is 9:05 in Seoul, nine hours ahead. The hour has no leading
  // zero, the minute does.
  const Friend morning = friendIn(CorvelState::scheduled(Instant(newYear + 5 * 60)));
  EXPECT_EQ(StateDescription::text(morning, dessert, korean), "9:05에 다시 와서 이어서 해요");
  EXPECT_EQ(StateDescription::text(morning, serious, korean), "9:05에 다시 확인하도록 예약했어요");
  // Half past twelve UTC becomes 21:30 in Seoul, so the clock has 24 hours.
  const Friend evening = friendIn(CorvelState::scheduled(Instant(newYear + 12.5 * 3600)));
  EXPECT_EQ(StateDescription::text(evening, dessert, korean), "21:30에 다시 와서 이어서 해요");
  // The same friend now reads 12:30, so the zone counts when the text is built, not when the
  // friend is made. Declared later, this override is also destroyed before the Seoul one.
  const ZoneOverride utc("UTC");
  EXPECT_EQ(StateDescription::text(evening, dessert, korean), "12:30에 다시 와서 이어서 해요");
}

// The English table as the build ships it, cut to what the tests read; `plain` adds the plain
// look's entries, whose absence leaves those texts in Korean.
Localizer english(bool plain) {
  Localizer::Table table = {
      {"문제가 생겼어요", "Something went wrong"},
      {"답을 기다려요", "Waiting for an answer"},
      {"확인이 필요해요", "Needs a look"},
      {"지금 상태를 알 수 없어요", "State unknown right now"},
      {"%@에 다시 와서 이어서 해요", "Back at %@ to carry on"},
      {"백그라운드", "Background (dessert)"},
      {"Claude 앱", "Claude app (dessert)"},
      {"터미널", "Terminal (dessert)"},
  };
  if (plain) {
    // The serious| prefix gives a plain text a key of its own. The unknown state is expected to
    // use the unprefixed key in both themes, so "never read" would surface in a comparison if that
    // changed.
    table.insert({{"serious|오류가 났어요", "An error occurred"},
                  {"serious|답변 대기 중이에요", "Waiting for a reply"},
                  {"serious|%@에 다시 확인하도록 예약했어요", "Check scheduled for %@"},
                  {"serious|지금 상태를 알 수 없어요", "never read"},
                  {"serious|백그라운드", "Background"},
                  {"serious|Claude 앱", "Claude app"},
                  {"serious|터미널", "Terminal"}});
  }
  return Localizer::english(std::move(table));
}

TEST(StateDescription, EnglishLooksUpOutsideTextsWithoutFormattingThem) {
  const Localizer full = english(true);
  const Friend answer =
      friendIn(CorvelState::needsAttention(AttentionKind::answer, "확인이 필요해요"));
  // The detail is itself a key in the table, so it is translated as well. It has no serious|
  // entry, yet the serious theme also gives "Needs a look", so details are looked up without the
  // prefix.
  EXPECT_EQ(StateDescription::text(answer, dessert, full), "Waiting for an answer\nNeeds a look");
  EXPECT_EQ(StateDescription::text(answer, serious, full), "Waiting for a reply\nNeeds a look");
  EXPECT_EQ(
      StateDescription::text(friendIn(CorvelState::trouble("문제가 생겼어요")), dessert, full),
      "Something went wrong");
  // This message is not in the table and passes through unchanged; treating it as a format would
  // read %@ as a placeholder.
  EXPECT_EQ(StateDescription::text(friendIn(CorvelState::trouble("%@ at 50%")), serious, full),
            "An error occurred\n%@ at 50%");
  const ZoneOverride seoul("Asia/Seoul");
  const Friend later = friendIn(CorvelState::scheduled(Instant(newYear + 5 * 60)));
  EXPECT_EQ(StateDescription::text(later, serious, full), "Check scheduled for 9:05");
}

TEST(StateDescription, EnglishWithoutPlainEntriesKeepsThePlainTextsKoreanButNotUnknown) {
  const Localizer partial = english(false);
  const Friend trouble = friendIn(CorvelState::trouble("문제가 생겼어요"));
  EXPECT_EQ(StateDescription::text(trouble, dessert, partial), "Something went wrong");
  // With its serious| entry absent, the plain sentence stays Korean and does not borrow the
  // dessert English.
  EXPECT_EQ(StateDescription::text(trouble, serious, partial), "오류가 났어요");
  for (const Localizer& localizer : {partial, english(true)}) {
    const Friend unknown = friendIn(CorvelState::unknown());
    EXPECT_EQ(StateDescription::text(unknown, dessert, localizer), "State unknown right now");
    EXPECT_EQ(StateDescription::text(unknown, serious, localizer), "State unknown right now");
  }
}

TEST(StateDescription, StatusJoinsLabelAgeAndBackgroundNote) {
  const Instant now(newYear);
  struct Case {
    std::optional<double> age;
    std::string shown;
  };
  // An age is cut to its largest whole unit: 3599 s gives 59 minutes and 3600 s one hour, 86399 s
  // gives 23 hours and 86400 s one day. Below a minute it reads 방금, and so does a start 30 s in
  // the future.
  const std::vector<Case> ages = {{59, "방금"},      {3599, "59분"}, {3600, "1시간"},
                                  {86399, "23시간"}, {86400, "1일"}, {-30, "방금"}};
  for (const Case& c : ages) {
    SCOPED_TRACE(*c.age);
    Friend working = friendIn(CorvelState::working());
    working.stateSince = now - *c.age;
    EXPECT_EQ(StateDescription::status(working, now, dessert, korean), "진행 중 · " + c.shown);
  }
  // Without stateSince the age is dropped together with its separator, leaving the bare label.
  const Friend plain = friendIn(CorvelState::asleep());
  EXPECT_EQ(StateDescription::status(plain, now, dessert, korean), "잠");
  EXPECT_EQ(StateDescription::status(plain, now, serious, korean), "종료됨");

  Friend both = friendIn(CorvelState::longRunning(), std::nullopt, true);
  // 7200 s gives 2시간, and the parts stand in fixed order: label, age, background note.
  both.stateSince = now - 7200;
  EXPECT_EQ(StateDescription::status(both, now, serious, korean),
            "장시간 실행 \u00B7 2시간 \u00B7 백그라운드 실행 중");
  const Friend background = friendIn(CorvelState::working(), std::nullopt, true);
  EXPECT_EQ(StateDescription::status(background, now, dessert, korean),
            "진행 중 · 백그라운드 실행 중");
}

// The wording expected for one origin in three forms. The place is optional and can be absent
// where the chip still has a text.
struct PlaceCase {
  const char* what;
  SessionProvider provider;
  SessionOrigin origin;
  std::optional<std::string> ide;
  bool remoteControl;
  std::string originLine;
  std::optional<std::string> place;
  std::string chip;
};

TEST(StateDescription, OriginPlaceAndChipFollowProviderAndOrigin) {
  using O = SessionOrigin;
  using P = SessionProvider;
  const std::string cursor(AppIdentity::cursor);
  const std::string vsCode(AppIdentity::vsCode);
  // Claude gets a place only for an ide origin, and a missing or unknown bundle id falls back to
  // IDE. Each Codex row has a place; background and desktop fall back to the terminal wording
  // there and on the chip, while the origin sentence keeps naming the actual origin. Remote
  // control lengthens that sentence and leaves place and chip alone.
  const std::vector<PlaceCase> cases = {
      {"claude ide, no id", P::claude, O::ide, std::nullopt, false, "IDE에서 열었어요", "IDE",
       "IDE"},
      {"claude ide, unknown id", P::claude, O::ide, "com.example.editor", false, "IDE에서 열었어요",
       "IDE", "IDE"},
      {"claude cursor", P::claude, O::ide, cursor, false, "Cursor에서 열었어요", "Cursor",
       "Cursor"},
      {"claude terminal", P::claude, O::terminal, std::nullopt, false, "터미널에서 열었어요",
       std::nullopt, "터미널"},
      {"claude background", P::claude, O::background, std::nullopt, false, "백그라운드에서 돌아요",
       std::nullopt, "백그라운드"},
      {"claude desktop, remote", P::claude, O::desktop, std::nullopt, true,
       "Claude 앱에서 열었어요 · 원격 제어 켜짐", std::nullopt, "Claude 앱"},
      {"claude in the codex app", P::claude, O::codexApp, std::nullopt, false,
       "Codex 앱에서 열었어요", std::nullopt, "터미널"},
      {"codex terminal, remote", P::codex, O::terminal, std::nullopt, true,
       "터미널에서 열었어요 · 원격 제어 켜짐", "Codex · 터미널", "Codex · 터미널"},
      {"codex background", P::codex, O::background, std::nullopt, false, "백그라운드에서 돌아요",
       "Codex · 터미널", "Codex · 터미널"},
      {"codex desktop", P::codex, O::desktop, std::nullopt, false, "Claude 앱에서 열었어요",
       "Codex · 터미널", "Codex · 터미널"},
      {"codex vs code", P::codex, O::ide, vsCode, false, "VS Code에서 열었어요", "Codex · VS Code",
       "Codex · VS Code"},
      {"codex app", P::codex, O::codexApp, std::nullopt, false, "Codex 앱에서 열었어요", "Codex 앱",
       "Codex 앱"},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Designated initialisers must follow the order in which Friend declares its members, so
    // reordering those breaks this initialiser.
    const Friend f{.origin = c.origin,
                   .remoteControl = c.remoteControl,
                   .provider = c.provider,
                   .ideBundleId = c.ide};
    EXPECT_EQ(StateDescription::origin(f, korean), c.originLine);
    EXPECT_EQ(StateDescription::place(f, korean), c.place);
    EXPECT_EQ(StateDescription::originShort(f, korean), c.chip);
  }
}

TEST(StateDescription, TheChipSpeaksPlainlyInEnglishAndFallsBackToKorean) {
  const Friend terminal{.origin = SessionOrigin::terminal};
  const Friend desktop{.origin = SessionOrigin::desktop};
  const Friend background{.origin = SessionOrigin::background};
  // originShort takes no theme, yet the serious| entry is the one used: "Terminal", not "Terminal
  // (dessert)".
  EXPECT_EQ(StateDescription::originShort(terminal, english(true)), "Terminal");
  EXPECT_EQ(StateDescription::originShort(desktop, english(true)), "Claude app");
  EXPECT_EQ(StateDescription::originShort(background, english(true)), "Background");
  // The table still holds the dessert word for this chip, but the Korean text is preferred to it.
  EXPECT_EQ(StateDescription::originShort(terminal, english(false)), "터미널");
}

}  // namespace
