/*
 * Exercises RecoveryPlanner::autoHide, which changes the entry in place and is handed the current
 * time, so nothing here waits on a clock. Most cases start from ended(), adjust a field or two and
 * look at the entry afterwards. An entry is hidden once the full period has passed since the later
 * of its end and its last bringing back, and its character then moves to previousCharacter.
 */
#include <gtest/gtest.h>

#include "Store/RecoveryPlanner.h"

namespace {

constexpr double week = 604800;
constexpr double day = 86400;
const CharacterAssignment macaron{CharacterID::macaron, 1};

// Only the switch is set, because a default Thresholds leaves auto-hide off; the period stays at
// its default, which the cases below hold to one week.
Thresholds on() { return Thresholds{.autoHideEnabled = true}; }

SessionEntry ended(double endedAt) {
  return SessionEntry{.id = "s", .character = macaron, .endedAt = Instant(endedAt)};
}

TEST(AutoHide, AnEntryEndedForThePeriodIsHiddenAndItsCharacterPutAside) {
  auto entry = ended(0);
  RecoveryPlanner::autoHide(entry, Instant(week), on());
  EXPECT_TRUE(entry.hidden);
  EXPECT_EQ(entry.hiddenAt, Instant(week));
  EXPECT_EQ(entry.character, std::nullopt);
  EXPECT_EQ(entry.previousCharacter, macaron);
}

TEST(AutoHide, WithoutACharacterTheEarlierPreviousOneStays) {
  auto entry = ended(0);
  // With no character to put aside, pudding must survive instead of being overwritten by an empty
  // value.
  entry.character = std::nullopt;
  entry.previousCharacter = CharacterAssignment{CharacterID::pudding, 0};
  RecoveryPlanner::autoHide(entry, Instant(week), on());
  EXPECT_TRUE(entry.hidden);
  EXPECT_EQ(entry.previousCharacter, (CharacterAssignment{CharacterID::pudding, 0}));
}

TEST(AutoHide, CountsFromTheLaterOfTheEndAndTheLastBringingBack) {
  struct Case {
    const char* what;
    std::optional<double> unhiddenAt;
    double now;
    bool hidden;
  };
  // The end is at 0 throughout. Brought back on day 3, an entry has waited only 4 days by day 7
  // and stays; on day 10 it has waited exactly 7, and reaching the period is enough to hide it.
  const Case cases[] = {
      {"just short of the period", std::nullopt, week - 0.001, false},
      {"brought back before it ended", -5 * day, week, true},
      {"brought back later: counted from then", 3 * day, week, false},
      {"a period after being brought back", 3 * day, 3 * day + week, true},
  };
  for (const auto& c : cases) {
    auto entry = ended(0);
    if (c.unhiddenAt) entry.unhiddenAt = Instant(*c.unhiddenAt);
    RecoveryPlanner::autoHide(entry, Instant(c.now), on());
    EXPECT_EQ(entry.hidden, c.hidden) << c.what;
  }
}

TEST(AutoHide, TheSevenDayExampleFromBothSides) {
  // Brought back on day 7, so only 3 days count by day 10.
  auto broughtBack = ended(0);
  broughtBack.unhiddenAt = Instant(7 * day);
  RecoveryPlanner::autoHide(broughtBack, Instant(10 * day), on());
  EXPECT_FALSE(broughtBack.hidden);

  // Ended on day 2 and never brought back, so 8 days count.
  auto neverBack = ended(2 * day);
  RecoveryPlanner::autoHide(neverBack, Instant(10 * day), on());
  EXPECT_TRUE(neverBack.hidden);
  EXPECT_EQ(neverBack.previousCharacter, macaron);
}

TEST(AutoHide, LeavesAloneWhatItMayNotTouch) {
  struct Case {
    const char* what;
    SessionEntry entry;
    Thresholds thresholds;
  };
  auto stripOut = ended(0);
  stripOut.stripOut = true;
  auto pinned = ended(0);
  pinned.legacyPinned = true;
  auto running = ended(0);
  running.endedAt = std::nullopt;
  auto hidden = ended(0);
  hidden.hidden = true;
  // Differs from the time passed in below, so hiding the entry a second time would show up as a
  // changed hiddenAt.
  hidden.hiddenAt = Instant(1);
  const Case cases[] = {
      {"auto-hide off", ended(0), Thresholds{}},
      {"off the strip", stripOut, on()},
      {"legacy pin", pinned, on()},
      {"still running", running, on()},
      {"already hidden", hidden, on()},
  };
  for (const auto& c : cases) {
    auto entry = c.entry;
    // A hundred weeks is far past the period, so each entry is left alone for the reason its case
    // names and not for lack of time.
    RecoveryPlanner::autoHide(entry, Instant(100 * week), c.thresholds);
    EXPECT_EQ(entry, c.entry) << c.what;
  }
}

TEST(AutoHide, UsesThePeriodGiven) {
  auto entry = ended(0);
  RecoveryPlanner::autoHide(entry, Instant(60),
                            Thresholds{.autoHide = 60, .autoHideEnabled = true});
  EXPECT_TRUE(entry.hidden);
}

}  // namespace
