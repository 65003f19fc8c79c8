#include <gtest/gtest.h>

#include "Session/SessionEntry.h"

namespace {

TEST(SessionEntry, MadeFromTheLeadingFieldsTheRestDefault) {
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
  EXPECT_TRUE(entry.codexConfirmed);
  EXPECT_FALSE(entry.stripOut);
  EXPECT_FALSE(entry.legacyPinned);
}

}  // namespace
