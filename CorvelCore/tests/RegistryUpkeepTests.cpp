/*
 * Checks the RegistryUpkeep functions on maps in memory, with time, thresholds and held names
 * passed in, so neither a file nor a clock takes part. apply() edits the map in place, dropping
 * gone records, hiding ended ones and handing out held names, and returns the short ids whose
 * names it used. departed() compares two snapshots, while namesStillHeld() prunes the map it is
 * given and returns the names that are left.
 */
#include <gtest/gtest.h>

#include "Store/RegistryUpkeep.h"

namespace {

using RegistryUpkeep::Entries;
using Names = std::map<std::string, std::string>;
using Ids = std::set<std::string>;

SessionEntry entry(const std::string& id) { return SessionEntry{.id = id, .name = id}; }

Ids ids(const Entries& entries) {
  Ids result;
  for (const auto& [id, _] : entries) result.insert(id);
  return result;
}

TEST(RegistryUpkeep, RemovesGoneSessionsThatNoRecordContinues) {
  auto old = entry("old");
  old.movedTo = "new";
  Entries entries{
      {"old", old}, {"new", entry("new")}, {"gone", entry("gone")}, {"kept", entry("kept")}};
  // "new" is listed as gone but stays, because "old" continues in it through movedTo. "gone" has
  // no such link and is erased, and "unknown" matches no record and is ignored.
  RegistryUpkeep::apply(entries, {"new", "gone", "unknown"}, Instant(0), Thresholds{}, {});
  EXPECT_EQ(ids(entries), (Ids{"kept", "new", "old"}));
}

TEST(RegistryUpkeep, TheDepartedAreTheRecordsTheLaterRegistryLacks) {
  const auto of = [](const Ids& names) {
    Entries entries;
    for (const auto& name : names) entries.emplace(name, entry(name));
    return entries;
  };
  // The comparison runs one way: from {a, c} to {b, c, d} just "a" has departed, and the newcomers
  // "b" and "d" are not reported.
  const struct {
    Ids before;
    Ids after;
    Ids departed;
  } cases[] = {
      {{"a", "b", "c"}, {"a", "b", "c"}, {}},
      {{"a", "b", "c"}, {"b"}, {"a", "c"}},
      {{"a", "c"}, {"b", "c", "d"}, {"a"}},
      {{"a", "b"}, {}, {"a", "b"}},
      {{}, {"a"}, {}},
  };
  for (const auto& c : cases) {
    Ids departed;
    // Both maps are temporaries that, before C++23, are destroyed before the loop body runs, so
    // the result must own its entries.
    for (const SessionEntry& left : RegistryUpkeep::departed(of(c.before), of(c.after)))
      departed.insert(left.id);
    EXPECT_EQ(departed, c.departed)
        << testing::PrintToString(c.before) << " to " << testing::PrintToString(c.after);
  }
}

TEST(RegistryUpkeep, AutoHidesWhenOn) {
  auto ended = entry("e");
  ended.endedAt = Instant(0);
  ended.character = CharacterAssignment{CharacterID::macaron, 0};
  Entries entries{{"e", ended}};
  // Now is 7 × 86,400 seconds after the end, which must be enough under the default threshold.
  // Hiding also moves the character to previousCharacter.
  RegistryUpkeep::apply(entries, {}, Instant(604800), Thresholds{.autoHideEnabled = true}, {});
  EXPECT_TRUE(entries["e"].hidden);
  EXPECT_EQ(entries["e"].previousCharacter, (CharacterAssignment{CharacterID::macaron, 0}));

  Entries off{{"e", ended}};
  // Default thresholds leave hiding off, so the same record at the same time must come back
  // unchanged.
  RegistryUpkeep::apply(off, {}, Instant(604800), Thresholds{}, {});
  EXPECT_EQ(off["e"], ended);
}

TEST(RegistryUpkeep, GivesHeldNamesToTheirShortIdsAndTellsWhichWereUsed) {
  auto job = entry("s1");
  job.jobShortId = "a1b2c3d4";
  job.name = "a1b2c3d4";
  job.nameDerived = true;
  auto other = entry("s2");
  other.jobShortId = "ffff0000";
  Entries entries{{"s1", job}, {"s2", other}, {"s3", entry("s3")}};
  // Names are matched through jobShortId, not the record's id. Taking one clears nameDerived, and
  // "99999999" is not returned because no record carries it.
  const auto applied =
      RegistryUpkeep::apply(entries, {}, Instant(0), Thresholds{},
                            Names{{"a1b2c3d4", "Refactor"}, {"99999999", "Unused"}});
  EXPECT_EQ(applied, Ids{"a1b2c3d4"});
  EXPECT_EQ(entries["s1"].name, "Refactor");
  EXPECT_FALSE(entries["s1"].nameDerived);
  EXPECT_EQ(entries["s2"], other);
  EXPECT_EQ(entries["s3"], entry("s3"));
}

TEST(RegistryUpkeep, ARemovedRecordUsesNoName) {
  auto job = entry("s1");
  job.jobShortId = "a1b2c3d4";
  Entries entries{{"s1", job}};
  // Removal has to come before naming; otherwise the name would be reported as used by a record
  // that no longer exists.
  EXPECT_EQ(RegistryUpkeep::apply(entries, {"s1"}, Instant(0), Thresholds{},
                                  Names{{"a1b2c3d4", "Refactor"}}),
            Ids{});
  EXPECT_TRUE(entries.empty());
}

TEST(RegistryUpkeep, AHeldNameIsForgottenOnceItsTimeIsNotLaterThanNow) {
  RegistryUpkeep::HeldNames held{{"early", {"Early", Instant(99)}},
                                 {"now", {"Now", Instant(100)}},
                                 {"later", {"Later", Instant(100.5)}}};
  // The limit is strict: at 100 the name held until 100 is dropped, and the one held until 100.5
  // stays. The check below shows that held itself was pruned.
  EXPECT_EQ(RegistryUpkeep::namesStillHeld(held, Instant(100)), (Names{{"later", "Later"}}));
  EXPECT_EQ(held, (RegistryUpkeep::HeldNames{{"later", {"Later", Instant(100.5)}}}));
}

}  // namespace
