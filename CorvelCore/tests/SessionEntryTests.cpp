/*
 * Checks the session record and above all the names worked out from it. The first tests pin its
 * defaults, the stored texts of its enumerations and its equality. The rest follow a name from its
 * sources: displayName picks a candidate and cleans it to one line, remoteControlName also takes
 * off leading dashes, and cleanCustomName cuts the text to 60 characters. Most of these start from
 * one sample record and change a field at a time, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include "Graphemes.h"
#include "Session/SessionEntry.h"

namespace {

TEST(SessionEntry, MadeFromTheLeadingFieldsTheRestDefault) {
  // Designated initializers must follow the order in which the fields are declared, so moving one
  // of these fields breaks the build here.
  const SessionEntry entry{.id = "s1",
                           .name = "n",
                           .cwd = "/w",
                           .origin = SessionOrigin::ide,
                           .jobShortId = "j1",
                           .remoteControl = true,
                           .bridgeSessionId = "b",
                           .character = CharacterAssignment{CharacterID::mochi, 1},
                           .firstSeen = Instant(10),
                           .lastSeenAlive = Instant(20),
                           .endedAt = Instant(30),
                           .endReason = EndReason::reboot,
                           .hasCompletedTurn = true,
                           .workingSince = Instant(11),
                           .doneSince = Instant(12),
                           .troubleMessage = "t",
                           .hidden = true,
                           .hiddenAt = Instant(13),
                           .movedTo = "s2",
                           .previousCharacter = CharacterAssignment{CharacterID::donut, 0},
                           .lastPid = 42,
                           .deathPending = true,
                           .sessionEndSeen = true,
                           .unhiddenAt = Instant(14),
                           .provider = SessionProvider::codex};
  EXPECT_FALSE(entry.nameDerived);
  EXPECT_EQ(entry.customName, std::nullopt);
  EXPECT_EQ(entry.transcriptCustomTitle, std::nullopt);
  EXPECT_EQ(entry.transcriptAITitle, std::nullopt);
  EXPECT_EQ(entry.backgroundTasksAtStop, std::nullopt);
  EXPECT_EQ(entry.ideBundleId, std::nullopt);
  EXPECT_EQ(entry.codexPhase, std::nullopt);
  EXPECT_EQ(entry.codexSignalAt, std::nullopt);
  EXPECT_EQ(entry.codexPid, std::nullopt);
  EXPECT_EQ(entry.codexProcStart, std::nullopt);
  // This flag starts out true, unlike the others checked here.
  EXPECT_TRUE(entry.codexConfirmed);
  EXPECT_FALSE(entry.stripOut);
  EXPECT_FALSE(entry.legacyPinned);
}

TEST(SessionEnumerations, ExactStoredText) {
  EXPECT_EQ(allCases<SessionOrigin>(),
            (std::array{SessionOrigin::terminal, SessionOrigin::background, SessionOrigin::desktop,
                        SessionOrigin::ide, SessionOrigin::codexApp}));
  EXPECT_EQ(toString(SessionOrigin::codexApp), "codexApp");
  EXPECT_EQ(fromString<SessionOrigin>("background"), SessionOrigin::background);
  EXPECT_EQ(fromString<SessionOrigin>("Terminal"), std::nullopt);
  EXPECT_EQ(allCases<EndReason>(),
            (std::array{EndReason::userEnded, EndReason::vanished, EndReason::reboot}));
  EXPECT_EQ(fromString<EndReason>("userEnded"), EndReason::userEnded);
  EXPECT_EQ(fromString<EndReason>("userended"), std::nullopt);
  EXPECT_EQ(allCases<CodexPhase>(),
            (std::array{CodexPhase::started, CodexPhase::working, CodexPhase::approval,
                        CodexPhase::done, CodexPhase::ended}));
  EXPECT_EQ(toString(CodexPhase::approval), "approval");
  EXPECT_EQ(allCases<SessionProvider>(),
            (std::array{SessionProvider::claude, SessionProvider::codex}));
}

TEST(SessionEntry, EqualityCoversEveryField) {
  const SessionEntry base{.id = "s1", .name = "n"};
  EXPECT_EQ(base, (SessionEntry{.id = "s1", .name = "n"}));
  // Six copies of the base, each changed in one field below, so that an equality that missed the
  // field would show.
  std::vector<SessionEntry> changed(6, base);
  changed[0].name = "m";
  changed[1].codexConfirmed = false;
  changed[2].legacyPinned = true;
  changed[3].codexProcStart = 1.5;
  changed[4].firstSeen = Instant(1);
  changed[5].previousCharacter = CharacterAssignment{};
  for (const auto& other : changed) EXPECT_NE(other, base);
}

// A record that shows its name as the rules say, with the id "0123456789abcdef".
SessionEntry named(std::string name) {
  // The id has 16 characters, so its shortened form of 8 is easy to tell from the whole, and the
  // last part of cwd serves the tests that fall back to the folder's name.
  return SessionEntry{.id = "0123456789abcdef", .name = std::move(name), .cwd = "/home/u/proj"};
}

// The order is the custom name, the transcript's custom title, the record's own name, then the AI
// title. Each step sets a source of higher rank and expects it to win, except the AI title, which
// must not displace the own name.
TEST(SessionEntryDisplayName, CandidatesInOrder) {
  auto entry = named("own name");
  EXPECT_EQ(entry.displayName(), "own name");
  entry.transcriptAITitle = "ai title";
  EXPECT_EQ(entry.displayName(), "own name");
  entry.transcriptCustomTitle = "custom title";
  EXPECT_EQ(entry.displayName(), "custom title");
  entry.customName = "mine";
  EXPECT_EQ(entry.displayName(), "mine");

  // Spaces, line breaks, control characters and U+2028 all vanish in cleaning, and what is left is
  // empty.
  entry.customName = " \n\r\n\t\x1b\x7f\u2028 ";
  EXPECT_EQ(entry.displayName(), "custom title") << "a blank custom name falls through";
  entry.transcriptCustomTitle = "01234567";
  EXPECT_EQ(entry.displayName(), "own name") << "the id's first 8 characters say nothing";
  // The own name now equals the job's short id and is passed over, which lets the AI title through
  // for the first time.
  entry.jobShortId = "own name";
  EXPECT_EQ(entry.displayName(), "ai title") << "nor does the job's short id";
}

TEST(SessionEntryDisplayName, CleanedToOneLine) {
  auto entry = named("x");
  // Line breaks and tabs become spaces, one for each character, so "\r\n" leaves two. Other
  // control characters are dropped without a space: the escape goes but its "[31m" stays. The
  // outer spaces are trimmed last.
  entry.customName = "\tfix\r\nthe\x1b[31m bug\u0085now\u2029\xc2\x9f ";
  EXPECT_EQ(entry.displayName(), "fix  the[31m bug now");
  entry.customName = "a\vb\fc\u00a0";
  EXPECT_EQ(entry.displayName(), "a b c");
}

TEST(SessionEntryDisplayName, PlainAsciiNamesLoseOnlyTheirOuterSpaces) {
  struct Case {
    std::string name;
    std::string want;
  };
  // A control character inside a plain name still gets the full cleaning, a name ending in a
  // two-byte letter keeps both bytes, and a name of spaces alone falls back to the id's first 8
  // characters.
  const Case cases[] = {
      {"  fix the bug  ", "fix the bug"},
      {" ~!{}|", "~!{}|"},
      {"tab\tinside", "tab inside"},
      {"del\x7f gone ", "del gone"},
      {"ends in\n", "ends in"},
      {"caf\xC3\xA9 ", "caf\xC3\xA9"},
      {"   ", "01234567"},
  };
  for (const auto& c : cases) EXPECT_EQ(named(c.name).displayName(), c.want) << c.name;
}

TEST(SessionEntryDisplayName, FallbacksWhenNoCandidateIsLeft) {
  auto fromId = named("  01234567\n");
  EXPECT_EQ(fromId.displayName(), "01234567") << "skipped as a candidate, still the fallback";

  auto derived = named("proj");
  // A derived name ranks below the AI title, though an own name would rank above it. It is used
  // again once that title is gone.
  derived.nameDerived = true;
  derived.transcriptAITitle = "ai title";
  EXPECT_EQ(derived.displayName(), "ai title");
  derived.transcriptAITitle.reset();
  EXPECT_EQ(derived.displayName(), "proj");

  auto blank = named(" ");
  EXPECT_EQ(blank.displayName(), "01234567");
  // The job's short id comes before the id's first 8 characters as a fallback.
  blank.jobShortId = "job1";
  EXPECT_EQ(blank.displayName(), "job1");

  // An id shorter than 8 characters is used whole.
  auto shortId = SessionEntry{.id = "abc", .name = ""};
  EXPECT_EQ(shortId.displayName(), "abc");
}

TEST(SessionEntryDisplayName, DesktopPlaceholder) {
  auto entry = named("Local session (3)");
  EXPECT_EQ(entry.displayName(), "Local session (3)") << "only desktop sessions have placeholders";

  // For a desktop session the placeholder gives way to the last part of cwd. A slash at the end
  // doesn't make that part empty, and a line break in it is cleaned like any name.
  entry.origin = SessionOrigin::desktop;
  EXPECT_EQ(entry.displayName(), "proj");
  entry.cwd = "/home/u/proj/";
  EXPECT_EQ(entry.displayName(), "proj");
  entry.cwd = "/home/u/two\nlines";
  EXPECT_EQ(entry.displayName(), "two lines");
  // The root has no last part, so the path itself is shown.
  entry.cwd = "/";
  EXPECT_EQ(entry.displayName(), "/");
  // Without a folder, nothing better than the placeholder is left.
  entry.cwd = "";
  EXPECT_EQ(entry.displayName(), "Local session (3)");

  entry.cwd = "/home/u/proj";
  // A real title ranks above the folder's name.
  entry.transcriptAITitle = "ai title";
  EXPECT_EQ(entry.displayName(), "ai title");
}

TEST(SessionEntryRemoteControlName, WithoutLeadingDashes) {
  auto entry = named("--a");
  EXPECT_EQ(entry.remoteControlName(), "a");
  // Nothing remains after the dashes, so the remote name falls back to the id, while the displayed
  // name keeps them.
  entry.name = "---";
  EXPECT_EQ(entry.displayName(), "---");
  EXPECT_EQ(entry.remoteControlName(), "01234567");
}

TEST(SessionEntryNativeId, CodexPrefixOnlyForCodex) {
  SessionEntry codex{.id = codexKey("t-1"), .provider = SessionProvider::codex};
  EXPECT_EQ(codex.nativeId(), "t-1");
  SessionEntry codexWithoutPrefix{.id = "t-2", .provider = SessionProvider::codex};
  EXPECT_EQ(codexWithoutPrefix.nativeId(), "t-2");
  // The provider decides, not the look of the id: with the default provider the same prefix is
  // part of the id.
  SessionEntry claude{.id = "codex:t-1"};
  EXPECT_EQ(claude.nativeId(), "codex:t-1");
}

TEST(SessionEntryWithoutLeadingDashes, TrimsBetweenDashes) {
  // Dashes and white space are taken off the front in any mixture, up to the first other
  // character. Dashes further in or at the end stay, U+2010 isn't a dash here, and an invalid byte
  // such as 0xff stops the trimming like a letter does.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {" - -\u3000-x-y ", "x-y"},
      {"---", ""},
      {"", ""},
      {"a--", "a--"},
      {"\u2010x", "\u2010x"},
      {"\n-\u2028-\t- x - ", "x -"},
      {"- \u00a0", ""},
      {"-\xff-", "\xff-"},
  };
  for (const auto& [text, want] : cases)
    EXPECT_EQ(SessionEntry::withoutLeadingDashes(text), want) << text;
}

// A fuzzer's name: one re-trim per dash made this quadratic (seconds for a mebibyte).
TEST(SessionEntryWithoutLeadingDashes, MebibyteOfDashesInOnePass) {
  const std::string dashes(std::size_t{1} << 20, '-');
  EXPECT_EQ(SessionEntry::withoutLeadingDashes(dashes), "");
  EXPECT_EQ(SessionEntry::withoutLeadingDashes(dashes + " x"), "x");
  EXPECT_EQ(SessionEntry::cleanCustomName(dashes), std::nullopt);
  EXPECT_EQ(SessionEntry::cleanCustomName(dashes + "y"), "y");
  auto entry = named(dashes);
  EXPECT_EQ(entry.remoteControlName(), "01234567");
}

// Cleaning comes before the dashes are stripped, so "\r\n-a" loses its line break first and then
// its dash. In the last case the control byte between 0xc2 and 0x85 is dropped; if that were done
// on the raw bytes, the two would join into U+0085, a line break. Each becomes U+FFFD instead.
TEST(SessionEntryCleanCustomName, OneLineDashlessAndCut) {
  EXPECT_EQ(SessionEntry::cleanCustomName("  --  my  job\tone\n"), "my  job one");
  EXPECT_EQ(SessionEntry::cleanCustomName("---"), std::nullopt);
  EXPECT_EQ(SessionEntry::cleanCustomName(" \n\x01 "), std::nullopt);
  EXPECT_EQ(SessionEntry::cleanCustomName("\r\n-a\nb"), "a b");
  // Thread names from SQLite are not checked as UTF-8; stray bytes must not become a newline.
  EXPECT_EQ(SessionEntry::cleanCustomName("a\xc2\x01\x85z"), "a\xef\xbf\xbd\xef\xbf\xbdz");
}

TEST(SessionEntryCleanCustomName, KeepsSixtyCharacters) {
  std::string ascii;
  // The letters cycle, so a cut taken from the wrong place would show.
  for (int i = 0; i < 70; ++i) ascii += static_cast<char>('a' + i % 26);
  EXPECT_EQ(SessionEntry::cleanCustomName(ascii), ascii.substr(0, 60));

  // Each cluster is several scalars: a family emoji, a Hangul syllable in jamo, e plus an accent.
  std::string clusters;
  // The clusters have 5, 3 and 2 scalars in turn, so a limit counted in bytes or scalars would cut
  // far too early or split one.
  for (int i = 0; i < 70; ++i)
    clusters += i % 3 == 0   ? "\U0001F468\u200D\U0001F469\u200D\U0001F467"
                : i % 3 == 1 ? "\u1100\u1161\u11A8"
                             : "e\u0301";
  const auto cut = SessionEntry::cleanCustomName(clusters);
  // Stops the test here if there is no name, since the next lines dereference it.
  ASSERT_TRUE(cut);
  EXPECT_EQ(Graphemes::count(*cut), 60u);
  EXPECT_EQ(*cut, Graphemes::prefix(clusters, 60));

  // The text has 61 characters, and its first 60 end in the space, which must not stay at the end
  // of the name; 59 are left.
  EXPECT_EQ(SessionEntry::cleanCustomName(std::string(59, 'x') + " y"), std::string(59, 'x'))
      << "trimmed again after the cut";
}

}  // namespace
