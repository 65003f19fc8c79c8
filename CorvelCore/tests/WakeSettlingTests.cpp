/*
 * Checks when a woken session counts as back and when a pending wake-up is dropped. Both questions
 * read the same two maps: entries, which hold the ended mark and the link to a successor, and
 * observations of what is alive now. isBack follows successor links from the given id, and
 * stillWaking filters the pending deadlines by that answer and by the time.
 */
#include <gtest/gtest.h>

#include "Store/WakeSettling.h"

namespace {

using WakeSettling::Entries;
using WakeSettling::Observations;

SessionEntry open(const std::string& id, std::optional<std::string> movedTo = std::nullopt) {
  return SessionEntry{.id = id, .movedTo = std::move(movedTo)};
}

// A set endedAt is what makes an entry ended; open leaves it empty.
SessionEntry endedEntry(const std::string& id, std::optional<std::string> movedTo = std::nullopt) {
  auto entry = open(id, std::move(movedTo));
  entry.endedAt = Instant(5);
  return entry;
}

SessionObservation withLiveRecord(const std::string& id) {
  return SessionObservation{
      .entryId = id, .live = LiveSessionRecord{.pid = 7, .sessionId = id}, .isAlive = true};
}

SessionObservation aliveOnly(const std::string& id) {
  return SessionObservation{.entryId = id, .isAlive = true};
}

// A chain s0 → s1 → … → s`links`, only the last observed with a live record.
Entries chain(int links) {
  // Builds links + 1 entries: chain(4) gives s0 to s4, where s0 to s3 are ended and only s4 is
  // open.
  Entries entries;
  for (int i = 0; i <= links; ++i) {
    const auto id = "s" + std::to_string(i);
    entries[id] = i < links ? endedEntry(id, "s" + std::to_string(i + 1)) : open(id);
  }
  return entries;
}

TEST(WakeSettling, WhoCountsAsBack) {
  auto codex = open("codex:t");
  codex.provider = SessionProvider::codex;
  auto endedCodex = endedEntry("codex:t");
  endedCodex.provider = SessionProvider::codex;
  struct Case {
    const char* what;
    Entries entries;
    Observations observations;
    bool back;
  };
  // A live record is enough unless the entry is ended, and it even works without an entry. Being
  // alive without a record is enough only for an open Codex entry.
  const Case cases[] = {
      {"open with a live record", {{"s", open("s")}}, {{"s", withLiveRecord("s")}}, true},
      {"no entry, a live record", {}, {{"s", withLiveRecord("s")}}, true},
      {"ended, a live record", {{"s", endedEntry("s")}}, {{"s", withLiveRecord("s")}}, false},
      {"open Claude, alive without a record", {{"s", open("s")}}, {{"s", aliveOnly("s")}}, false},
      {"open Codex observed alive", {{"s", codex}}, {{"s", aliveOnly("s")}}, true},
      {"ended Codex observed alive", {{"s", endedCodex}}, {{"s", aliveOnly("s")}}, false},
      {"no observation", {{"s", open("s")}}, {}, false},
      {"nothing known", {}, {}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WakeSettling::isBack("s", c.entries, c.observations), c.back) << c.what;
}

// From s0 four links reach s4, while s5 lies one link too far. Starting at s1 brings s5 within
// reach again, so the limit counts links from the starting id and not the length of the chain.
TEST(WakeSettling, FollowsFourSuccessorLinksAndNoMore) {
  EXPECT_TRUE(WakeSettling::isBack("s0", chain(1), {{"s1", withLiveRecord("s1")}}));
  EXPECT_TRUE(WakeSettling::isBack("s0", chain(4), {{"s4", withLiveRecord("s4")}}));
  EXPECT_FALSE(WakeSettling::isBack("s0", chain(5), {{"s5", withLiveRecord("s5")}}));
  EXPECT_TRUE(WakeSettling::isBack("s1", chain(5), {{"s5", withLiveRecord("s5")}}));
}

// Here a and b name each other, so following links until none is left would never return.
TEST(WakeSettling, ALoopOfSuccessorsEnds) {
  const Entries entries{{"a", endedEntry("a", "b")}, {"b", endedEntry("b", "a")}};
  EXPECT_FALSE(WakeSettling::isBack("a", entries, {}));
}

TEST(WakeSettling, DropsWakeUpsThatAreBackOrOverdue) {
  const Instant now(100);
  const Entries entries{{"old", endedEntry("old", "new")},
                        {"new", open("new")},
                        {"quiet", endedEntry("quiet")},
                        {"due", endedEntry("due")}};
  const Observations observations{{"new", withLiveRecord("new")}};
  const WakeSettling::Deadlines pending{
      {"old", now + 20},   // woken 10 s ago, its successor is back
      {"quiet", now + 1},  // not back yet
      {"due", now},        // 30 s passed without it coming back
  };
  // The deadline must lie after now: "quiet" at 101 stays, while "due" at exactly 100 goes. "old"
  // still has 20 seconds but goes because its successor "new" is back.
  EXPECT_EQ(WakeSettling::stillWaking(pending, entries, observations, now),
            (WakeSettling::Deadlines{{"quiet", now + 1}}));
}

}  // namespace
