/*
 * Pins what the user is asked and told when a session is let go. LetGo::decide chooses between a
 * plain confirmation and one that says whether the session can be put to sleep here and, if not,
 * which origin blocks it; confirmNote and codexNote explain that choice in words. The remaining
 * tests cover the texts around it: toasts, questions, reworded failures and the label with the day
 * of sending. Texts depend on a theme and a localizer, and the Korean wording doubles as the key
 * of the English table, so changing a Korean sentence also means changing its key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "L10n/L10n.h"
#include "Store/LetGo.h"
#include "Text/Unicode.h"
#include "ZoneOverride.h"

// Found by argument-dependent lookup, so it lives beside the type.
namespace LetGo {
// GoogleTest calls this when a comparison fails, so the message shows the decision's content
// instead of raw bytes. An absent blockedBy prints as "none".
static void PrintTo(const Decision& decision, std::ostream* out) {
  if (decision.as<Decision::ConfirmAsleep>()) {
    *out << "confirmAsleep";
  } else if (const auto* confirm = decision.as<Decision::Confirm>()) {
    *out << "confirm(canSleep: " << confirm->canSleep
         << ", blockedBy: " << (confirm->blockedBy ? toString(*confirm->blockedBy) : "none") << ")";
  }
}
}  // namespace LetGo

namespace {

using Origin = SessionOrigin;
using LetGo::Decision;

const Localizer korean = Localizer::korean();
constexpr AppTheme dessert = AppTheme::dessert;
// The plain wording belongs to AppTheme::serious. In the English tables below its keys carry the
// prefix "serious|", while the dessert keys have none.
constexpr AppTheme plain = AppTheme::serious;

// Leaves the provider and the Codex members at their defaults. Without a jobShortId a background
// session cannot be put to sleep.
SessionEntry claude(Origin origin, std::optional<std::string> jobShortId = std::nullopt) {
  return {.id = "abc-123", .cwd = "/work/app", .origin = origin, .jobShortId = jobShortId};
}

// Builds an entry with both a process id and a start time, which a terminal session needs to count
// as having a process of its own. The thread id is stored just as part of the key, so a bad one
// has to be noticed from the entry's id. codexConfirmed keeps its default; tests that need an
// unconfirmed process set it to false.
SessionEntry codex(Origin origin, std::optional<CodexPhase> phase = std::nullopt,
                   std::string_view threadId = "t-1") {
  return {.id = codexKey(threadId),
          .cwd = "/work/app",
          .origin = origin,
          .provider = SessionProvider::codex,
          .codexPhase = phase,
          .codexPid = 77,
          .codexProcStart = 1700.5};
}

// The rows spell out the rules. A Claude session can sleep here when it runs in the background and
// has a usable job id. A Codex terminal session with its own confirmed process can sleep even
// while working, and needs no note. If the process is shared or unconfirmed, or the session
// belongs to the IDE or the Codex app, it sleeps in this app alone: allowed when idle, with a
// note, and blocked while it works or waits for approval. An absent phase counts as idle.
TEST(LetGo, DecisionAndNoteFollowTheSleepPlanOfALiveSession) {
  // The process id stays set. Losing the start time is enough to turn the same session from
  // sleepable into blocked.
  SessionEntry noStart = codex(Origin::terminal);
  noStart.codexProcStart.reset();
  SessionEntry unconfirmedIdle = codex(Origin::terminal, CodexPhase::done);
  unconfirmedIdle.codexConfirmed = false;
  SessionEntry unconfirmedWorking = codex(Origin::terminal, CodexPhase::working);
  unconfirmedWorking.codexConfirmed = false;
  // An id that begins with a hyphen is treated like a missing one: same decision, same note.
  SessionEntry badShortId = claude(Origin::background, "-a1b2");

  const std::string codexTerminalNote =
      "Codex 대화는 코르벨에서만 잠들어요. Codex에서는 그대로예요.";
  const std::string terminalNote = "터미널에서 연 세션은 여기서 재울 수 없어요.";
  const std::string backgroundNote = "작업 정보가 없어서 여기서 재울 수 없어요.";
  const std::string desktopNote = "Claude 앱에서 연 세션은 여기서 재울 수 없어요.";
  const std::string ideNote = "IDE에서 연 세션은 여기서 재울 수 없어요.";
  const std::string appNote = "Codex 앱에서 멈춰 주세요";
  // A decision that can sleep names no blocking origin, and a blocked one carries the origin of
  // its own session.
  const auto sleeps = Decision::confirm(true, std::nullopt);
  const auto blocked = [](Origin origin) { return Decision::confirm(false, origin); };

  const struct {
    const char* what;
    SessionEntry entry;
    bool shared;
    Decision decision;
    std::optional<std::string> note;
    // True where the session goes to sleep in this app while the other program carries on. It
    // decides what codexNote has to return for the row.
    bool sleepsInAppOnly;
  } rows[] = {
      {"Claude background with a job", claude(Origin::background, "a1b2c3d4"), false, sleeps,
       std::nullopt, false},
      {"Claude background without a job", claude(Origin::background), false,
       blocked(Origin::background), backgroundNote, false},
      {"Claude background, bad short id", badShortId, false, blocked(Origin::background),
       backgroundNote, false},
      {"Claude terminal", claude(Origin::terminal), false, blocked(Origin::terminal), terminalNote,
       false},
      {"Claude desktop", claude(Origin::desktop), false, blocked(Origin::desktop), desktopNote,
       false},
      {"Claude ide", claude(Origin::ide), false, blocked(Origin::ide), ideNote, false},
      {"Claude codexApp", claude(Origin::codexApp), false, blocked(Origin::codexApp), appNote,
       false},
      {"Codex terminal, own process", codex(Origin::terminal, CodexPhase::working), false, sleeps,
       std::nullopt, false},
      {"Codex terminal, own process, no start", noStart, false, blocked(Origin::terminal),
       terminalNote, false},
      {"Codex terminal, shared, idle", codex(Origin::terminal), true, sleeps, codexTerminalNote,
       true},
      {"Codex terminal, unconfirmed, idle", unconfirmedIdle, false, sleeps, codexTerminalNote,
       true},
      {"Codex terminal, shared, approval", codex(Origin::terminal, CodexPhase::approval), true,
       blocked(Origin::terminal), L10n::tr("Codex에서 멈춰 주세요"), false},
      {"Codex terminal, unconfirmed, working", unconfirmedWorking, false, blocked(Origin::terminal),
       L10n::tr("Codex에서 멈춰 주세요"), false},
      {"Codex ide, idle", codex(Origin::ide, CodexPhase::done), false, sleeps,
       "IDE 대화는 코르벨에서만 잠들어요. IDE에서는 그대로예요.", true},
      {"Codex ide, working", codex(Origin::ide, CodexPhase::working), false, blocked(Origin::ide),
       L10n::tr("IDE에서 멈춰 주세요"), false},
      {"Codex app, idle", codex(Origin::codexApp, CodexPhase::started), false, sleeps,
       "Codex 앱 대화는 코르벨에서만 잠들어요. Codex 앱에서는 그대로예요.", true},
      {"Codex app, working", codex(Origin::codexApp, CodexPhase::working), false,
       blocked(Origin::codexApp), L10n::tr("Codex 앱에서 멈춰 주세요"), false},
      {"Codex background", codex(Origin::background), false, blocked(Origin::background),
       backgroundNote, false},
      {"Codex desktop", codex(Origin::desktop), false, blocked(Origin::desktop), desktopNote,
       false},
      {"Codex app, bad thread id", codex(Origin::codexApp, std::nullopt, "-x"), false,
       blocked(Origin::codexApp), appNote, false},
      {"Codex terminal, bad thread id", codex(Origin::terminal, std::nullopt, "x\n"), false,
       blocked(Origin::terminal), terminalNote, false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(LetGo::decide(row.entry, true, row.shared), row.decision) << row.what;
    EXPECT_EQ(LetGo::confirmNote(row.entry, row.shared, dessert, korean), row.note) << row.what;
    // confirmNote covers blocked sessions as well, whereas codexNote speaks up just for sleep
    // inside this app. One note column therefore serves both: rows without that flag expect no
    // text from codexNote, even when confirmNote gives a reason for the block.
    EXPECT_EQ(LetGo::codexNote(row.entry, row.shared, dessert, korean),
              row.sleepsInAppOnly ? row.note : std::nullopt)
        << row.what;
  }
}

TEST(LetGo, SessionsThatAreNotAliveOnlyNeedAPlainConfirmation) {
  for (const Origin origin : allCases<Origin>()) {
    // The loop variable is a copy, so setting endedAt below leaves the listed entries alone. Both
    // entries could sleep for some origins if alive, which makes the plain answer a result of
    // their state.
    for (SessionEntry entry : {claude(origin, "a1b2c3d4"), codex(origin)}) {
      EXPECT_EQ(LetGo::decide(entry, false, false), Decision::confirmAsleep());
      entry.endedAt = Instant(100);
      // An end time outweighs the alive argument: the session counts as asleep although the caller
      // passes true, whether or not its process is shared.
      EXPECT_EQ(LetGo::decide(entry, true, false), Decision::confirmAsleep());
      EXPECT_EQ(LetGo::decide(entry, true, true), Decision::confirmAsleep());
    }
  }
}

TEST(LetGo, NotesInThePlainLook) {
  EXPECT_EQ(LetGo::confirmNote(claude(Origin::terminal), false, plain, korean),
            "터미널에서 연 세션은 여기서 중지할 수 없어요.");
  // The entry has no phase and so counts as idle, which selects the note about sleep in this app
  // and not the one asking to stop elsewhere.
  EXPECT_EQ(LetGo::confirmNote(codex(Origin::codexApp), false, plain, korean),
            "Codex 앱 대화는 이 목록에서만 중지로 바뀌어요. Codex 앱에서는 그대로예요.");
  // The planner's own stop-elsewhere text reads the same in both looks.
  EXPECT_EQ(LetGo::confirmNote(codex(Origin::ide, CodexPhase::working), false, plain, korean),
            L10n::tr("IDE에서 멈춰 주세요"));
}

// note() depends on the origin and the look alone. The text for codexApp sends the user to the
// other app, names neither sleeping nor stopping here, and so is the same in both looks.
TEST(LetGo, OriginNotes) {
  const struct {
    Origin origin;
    const char* dessertText;
    const char* plainText;
  } cases[] = {
      {Origin::terminal, "터미널에서 연 세션은 여기서 재울 수 없어요.",
       "터미널에서 연 세션은 여기서 중지할 수 없어요."},
      {Origin::background, "작업 정보가 없어서 여기서 재울 수 없어요.",
       "작업 정보가 없어서 여기서 중지할 수 없어요."},
      {Origin::desktop, "Claude 앱에서 연 세션은 여기서 재울 수 없어요.",
       "Claude 앱에서 연 세션은 여기서 중지할 수 없어요."},
      {Origin::ide, "IDE에서 연 세션은 여기서 재울 수 없어요.",
       "IDE에서 연 세션은 여기서 중지할 수 없어요."},
      {Origin::codexApp, "Codex 앱에서 멈춰 주세요", "Codex 앱에서 멈춰 주세요"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LetGo::note(c.origin, dessert, korean), c.dessertText);
    EXPECT_EQ(LetGo::note(c.origin, plain, korean), c.plainText);
  }
}

TEST(LetGo, CodexNotesByOrigin) {
  const struct {
    Origin origin;
    const char* dessertText;
    const char* plainText;
  } cases[] = {
      {Origin::codexApp, "Codex 앱 대화는 코르벨에서만 잠들어요. Codex 앱에서는 그대로예요.",
       "Codex 앱 대화는 이 목록에서만 중지로 바뀌어요. Codex 앱에서는 그대로예요."},
      {Origin::ide, "IDE 대화는 코르벨에서만 잠들어요. IDE에서는 그대로예요.",
       "IDE 대화는 이 목록에서만 중지로 바뀌어요. IDE에서는 그대로예요."},
      {Origin::terminal, "Codex 대화는 코르벨에서만 잠들어요. Codex에서는 그대로예요.",
       "Codex 대화는 이 목록에서만 중지로 바뀌어요. Codex에서는 그대로예요."},
  };
  for (const auto& c : cases) {
    SessionEntry entry = codex(c.origin);
    // Needed for the terminal case: with a confirmed process of its own the session would really
    // be stopped and codexNote would be empty. The other two origins give their note either way.
    entry.codexConfirmed = false;
    EXPECT_EQ(LetGo::codexNote(entry, false, dessert, korean), c.dessertText);
    EXPECT_EQ(LetGo::codexNote(entry, false, plain, korean), c.plainText);
  }
}

TEST(LetGo, KeptNote) {
  EXPECT_EQ(LetGo::keptNote(dessert, korean),
            "세션은 그대로예요. 지난 친구들에서 언제든 데려올 수 있어요.");
  EXPECT_EQ(LetGo::keptNote(plain, korean),
            "세션은 그대로예요. 목록에서 뺀 세션에서 되돌릴 수 있어요.");
  // Pins the default arguments: the dessert look and the current localizer.
  EXPECT_EQ(LetGo::keptNote(), LetGo::keptNote(dessert, Localizer::current()));
  EXPECT_EQ(LetGo::keptNote(plain), LetGo::keptNote(plain, Localizer::current()));
}

// The whole message has to match, so a trailing space is enough to leave it as it is. Unknown and
// empty messages pass through, and the dessert look returns its input unchanged.
TEST(LetGo, ThemedFailureRewordsThreeFailuresInThePlainLook) {
  const struct {
    const char* message;
    const char* plainText;
  } cases[] = {
      {"자고 있어요. 깨우면 다시 열려요", "종료된 세션이에요. 재개하면 다시 열려요"},
      {"Codex 프로세스를 확인하지 못해서 끄지 않았어요",
       "Codex 프로세스를 확인하지 못해서 중지하지 않았어요"},
      {"Codex를 끄지 못했어요", "Codex를 중지하지 못했어요"},
      {"Codex를 끄지 못했어요 ", "Codex를 끄지 못했어요 "},
      {"claude 응답이 없어요 (시간 초과)", "claude 응답이 없어요 (시간 초과)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LetGo::themedFailure(c.message, plain, korean), c.plainText);
    EXPECT_EQ(LetGo::themedFailure(c.message, dessert, korean), c.message);
  }
  // The match is against the texts as the localizer gives them.
  const Localizer english =
      Localizer::english({{"Codex를 끄지 못했어요", "Couldn't turn off Codex"},
                          {"serious|Codex를 중지하지 못했어요", "Couldn't stop Codex"}});
  EXPECT_EQ(LetGo::themedFailure("Couldn't turn off Codex", plain, english), "Couldn't stop Codex");
  // The English localizer turns this key into "Couldn't turn off Codex", so the raw Korean message
  // no longer matches and comes back as it went in.
  EXPECT_EQ(LetGo::themedFailure("Codex를 끄지 못했어요", plain, english), "Codex를 끄지 못했어요");
}

using NamedText = std::function<std::string(std::string_view, AppTheme, const Localizer&)>;

// The particle follows the last syllable of the name. 푸딩 ends in a consonant and takes 을 or 이, 모찌
// ends in a vowel and takes 를 or 가, and a name that ends in no Hangul syllable gets both forms, as
// in 을(를). The plain stop question puts 세션 after the name, so the name itself takes no particle
// there. The name 100%@ 푸딩 contains the placeholder's own characters and must come out untouched,
// so inserted text may not be scanned for placeholders again.
TEST(LetGo, NamedTextsCarryTheParticleTheirSentenceNeeds) {
  const struct {
    const char* what;
    NamedText text;
    const char* name;
    const char* dessertText;
    const char* plainText;
  } cases[] = {
      {"toast", LetGo::toast, "푸딩", "푸딩을 보내 줬어요", "푸딩을 목록에서 뺐어요"},
      {"toast", LetGo::toast, "모찌", "모찌를 보내 줬어요", "모찌를 목록에서 뺐어요"},
      {"askAsleep", LetGo::askAsleep, "푸딩", "푸딩을 보내 줄까요?", "푸딩을 목록에서 뺄까요?"},
      {"codexStopQuestion", LetGo::codexStopQuestion, "모찌",
       "모찌가 일하는 중이에요. 재우면 하던 일이 멈춰요.",
       "모찌 세션이 진행 중이에요. 중지하면 작업이 멈춰요."},
      {"codexStopQuestion", LetGo::codexStopQuestion, "푸딩",
       "푸딩이 일하는 중이에요. 재우면 하던 일이 멈춰요.",
       "푸딩 세션이 진행 중이에요. 중지하면 작업이 멈춰요."},
      {"stripOutToast", LetGo::stripOutToast, "모찌",
       "모찌를 줄에서 뺐어요. 코르벨에는 그대로 있어요", "모찌를 줄에서 뺐어요"},
      {"broughtBackToast", LetGo::broughtBackToast, "푸딩", "푸딩을 코르벨로 데려왔어요",
       "푸딩을 다시 목록에 넣었어요"},
      {"stripInToast", LetGo::stripInToast, "푸딩", "푸딩을 독 위 줄에 넣었어요",
       "푸딩을 줄에 넣었어요"},
      {"a name without Hangul", LetGo::toast, "api", "api을(를) 보내 줬어요",
       "api을(를) 목록에서 뺐어요"},
      {"a name with a 100% in it", LetGo::toast, "100%@ 푸딩", "100%@ 푸딩을 보내 줬어요",
       "100%@ 푸딩을 목록에서 뺐어요"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text(c.name, dessert, korean), c.dessertText) << c.what;
    EXPECT_EQ(c.text(c.name, plain, korean), c.plainText) << c.what;
  }
}

// Fourteen characters fit and the fifteenth triggers the cut, which keeps fourteen and adds an
// ellipsis. The particle is chosen after the cut: the text then ends in "…", so 을(를) appears
// although the full name ends in Hangul.
TEST(LetGo, NamesOfMoreThanFourteenCharactersAreCut) {
  EXPECT_EQ(LetGo::toast("가나다라마바사아자차카타파하", dessert, korean),
            "가나다라마바사아자차카타파하를 보내 줬어요");
  EXPECT_EQ(LetGo::toast("가나다라마바사아자차카타파하거", dessert, korean),
            "가나다라마바사아자차카타파하…을(를) 보내 줬어요");
  EXPECT_EQ(LetGo::codexStopQuestion("abcdefghijklmnop", plain, korean),
            "abcdefghijklmn… 세션이 진행 중이에요. 중지하면 작업이 멈춰요.");
  // Characters, not bytes or code points: a family emoji counts once.
  std::string families;
  // One family is seven code points and 25 bytes in UTF-8, joined by zero-width joiners. Fifteen
  // of them are one character over the limit, and a cut inside a cluster would leave a broken
  // family.
  for (int i = 0; i < 15; ++i) families += "👩‍👩‍👧‍👦";
  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += "👩‍👩‍👧‍👦";
  EXPECT_EQ(LetGo::stripInToast(families, plain, korean), fourteen + "…을(를) 줄에 넣었어요");
}

// The keys hold the sentence with the particle removed: 푸딩을 보내 줬어요 is looked up as "%@ 보내 줬어요".
// The Korean localizer adds the particle to the name, the English one inserts the bare name, even
// a Hangul one. The cut at fourteen characters applies in both.
TEST(LetGo, AnEnglishLocalizerAddsNoParticle) {
  const Localizer english =
      Localizer::english({{"%@ 보내 줬어요", "Let %@ go"},
                          {"serious|%@ 목록에서 뺐어요", "Removed %@ from the list"}});
  EXPECT_EQ(LetGo::toast("Pudding", dessert, english), "Let Pudding go");
  EXPECT_EQ(LetGo::toast("푸딩", plain, english), "Removed 푸딩 from the list");
  EXPECT_EQ(LetGo::toast("abcdefghijklmnop", dessert, english), "Let abcdefghijklmn… go");
  // A key the table lacks gives the Korean text, still without a particle.
  EXPECT_EQ(LetGo::codexStopQuestion("푸딩", dessert, english),
            "푸딩 일하는 중이에요. 재우면 하던 일이 멈춰요.");
}

// 2023-11-15 00:10 in a zone nine hours east of UTC.
const Instant justAfterMidnight(1'699'974'600);
// A fixed offset keeps the expected dates independent of the zone of the machine that runs the
// tests.
const Calendar seoul = Calendar::fixedOffset(9 * 3600);

// Fixes the current time and the calendar, so a case varies just the time of sending, the look and
// the language.
std::optional<std::string> sent(std::optional<Instant> at, AppTheme theme,
                                const Localizer& localizer = korean) {
  return LetGo::sentLabel(at, justAfterMidnight, seoul, theme, localizer);
}

// Days are differences between dates, not spans of 24 hours. Now is 00:10, so 540 seconds earlier
// is 00:01 today, while 1200 seconds earlier is 23:50 on the day before and counts as 1. A future
// time reads as today. Six days is the last count shown; from seven on the label gives the date,
// without a year even at 400 days. No time gives no label.
TEST(LetGo, SentLabelCountsCalendarDays) {
  const struct {
    const char* what;
    std::optional<Instant> at;
    std::optional<std::string> dessertText;
    std::optional<std::string> plainText;
  } cases[] = {
      {"no time", std::nullopt, std::nullopt, std::nullopt},
      {"minutes ago", justAfterMidnight - 540, "오늘 보냈어요", "오늘 뺐어요"},
      {"in the future", justAfterMidnight + 3 * 86'400, "오늘 보냈어요", "오늘 뺐어요"},
      {"yesterday 23:50", justAfterMidnight - 1200, "1일 전에 보냈어요", "1일 전에 뺐어요"},
      {"six days back", justAfterMidnight - 6 * 86'400 + 60, "6일 전에 보냈어요",
       "6일 전에 뺐어요"},
      {"seven days back", justAfterMidnight - 7 * 86'400, "보낸 날 11월 8일", "뺀 날 11월 8일"},
      {"400 days back", justAfterMidnight - 400 * 86'400, "보낸 날 10월 11일", "뺀 날 10월 11일"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sent(c.at, dessert), c.dessertText) << c.what;
    EXPECT_EQ(sent(c.at, plain), c.plainText) << c.what;
  }
}

TEST(LetGo, SentLabelInEnglish) {
  const Localizer english =
      Localizer::english({{"%ld일 전에 보냈어요", "Let go %ld days ago"},
                          {"%ld일 전에 보냈어요#one", "Let go yesterday"},
                          {"serious|%ld일 전에 뺐어요", "Removed %ld days ago"},
                          {"보낸 날 %@", "Let go on %@"},
                          {"serious|뺀 날 %@", "Removed on %@"}});
  // A count of 1 picks the key ending in "#one". Counts of 2 and 3 use the general key and fill in
  // the number.
  EXPECT_EQ(sent(justAfterMidnight - 1200, dessert, english), "Let go yesterday");
  EXPECT_EQ(sent(justAfterMidnight - 3 * 86'400, dessert, english), "Let go 3 days ago");
  EXPECT_EQ(sent(justAfterMidnight - 2 * 86'400, plain, english), "Removed 2 days ago");
  EXPECT_EQ(sent(justAfterMidnight - 7 * 86'400, dessert, english), "Let go on Nov 8");
  EXPECT_EQ(sent(justAfterMidnight - 7 * 86'400, plain, english), "Removed on Nov 8");
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The 20th of each month of 2022, at noon in the zone.
  const double januaryTwentieth = 1'642'647'600;
  // Days of 2022, not a leap year, that come before each month. March has 31 + 28 = 59, so 59 days
  // after January 20 is March 20. All twelve dates lie far more than seven days back, which
  // selects the date form.
  const int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (int month = 0; month < 12; ++month) {
    const Instant at(januaryTwentieth + daysBefore[month] * 86'400.0);
    EXPECT_EQ(sent(at, dessert, english), std::string("Let go on ") + months[month] + " 20");
    EXPECT_EQ(sent(at, dessert), "보낸 날 " + std::to_string(month + 1) + "월 20일");
  }
}

TEST(LetGo, SentLabelCountsDatesAcrossClockChanges) {
  // Set before Calendar::local() is called, so that the calendar works with Berlin's clock
  // changes.
  ZoneOverride zone("Europe/Berlin");
  const Calendar local = Calendar::local();
  // 2024-03-30 23:50 to 2024-03-31 23:30: under 24 hours, but yesterday.
  EXPECT_EQ(
      LetGo::sentLabel(Instant(1'711'839'000), Instant(1'711'920'600), local, dessert, korean),
      "1일 전에 보냈어요");
  // 2024-10-27 00:10 to 23:50: over 24 hours, but today.
  EXPECT_EQ(LetGo::sentLabel(Instant(1'729'980'600), Instant(1'730'069'400), local, plain, korean),
            "오늘 뺐어요");
}

// Looks for complete syllables, U+AC00 to U+D7A3, which Korean sentences are written in; a lone
// jamo is not reported. The index moves on by the width of each decoded scalar, so it stays on
// character boundaries.
bool holdsHangul(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto [scalar, width] = Text::scalarAt(text, at);
    if (scalar >= 0xAC00 && scalar <= 0xD7A3) return true;
    at += width;
  }
  return false;
}

// Reads the table the app itself uses and collects the texts in both looks. A key missing from the
// table falls back to Korean, so Hangul in the output points to a missing entry. The inserted name
// is Latin and cannot cause a false alarm.
TEST(LetGo, EveryTextHasAnEnglishEntry) {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  ASSERT_TRUE(table);
  const Localizer english = Localizer::english(*table);
  std::vector<std::string> shown;
  for (const AppTheme theme : {dessert, plain}) {
    for (const Origin origin : allCases<Origin>()) {
      shown.push_back(LetGo::note(origin, theme, english));
      SessionEntry entry = codex(origin);
      entry.codexConfirmed = false;
      // Background and desktop sessions are blocked and have no such note, so the optional is
      // checked before it is added.
      if (auto text = LetGo::codexNote(entry, false, theme, english)) shown.push_back(*text);
    }
    for (const NamedText& text :
         std::vector<NamedText>{LetGo::codexStopQuestion, LetGo::askAsleep, LetGo::toast,
                                LetGo::stripOutToast, LetGo::broughtBackToast, LetGo::stripInToast})
      shown.push_back(text("Pudding", theme, english));
    shown.push_back(LetGo::keptNote(theme, english));
    // One day count for each form of the label: today, the singular, the plural and the date. All
    // of them have a time, so the optional that sent returns is filled.
    for (const int days : {0, 1, 2, 7})
      shown.push_back(*sent(justAfterMidnight - days * 86'400, theme, english));
    // themedFailure compares with the localized message, so the key is translated first. The
    // dessert pass then checks the translation itself and the plain pass its reworded form.
    for (const char* failure :
         {"자고 있어요. 깨우면 다시 열려요", "Codex 프로세스를 확인하지 못해서 끄지 않았어요",
          "Codex를 끄지 못했어요"})
      shown.push_back(LetGo::themedFailure(english.lookup(failure), theme, english));
  }
  for (const std::string& text : shown) EXPECT_FALSE(holdsHangul(text)) << text;
}

}  // namespace
