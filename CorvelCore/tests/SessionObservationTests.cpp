/*
 * Builds one fully populated observation and checks its goal flag and its equality, then the
 * mapping from each Codex surface to a session origin. The equality test relies on sample() giving
 * the same values on every call, so that a single edit is the only difference between two
 * observations.
 */
#include <gtest/gtest.h>

#include "State/SessionObservation.h"

namespace {

SessionObservation sample() {
  LiveSessionRecord live;
  live.pid = 7;
  live.sessionId = "s1";
  live.status = LiveStatus::busy;
  JobRecord job;
  job.shortId = "j1";
  job.sessionId = "s1";
  job.state = JobState::working;
  // These are seven initializers; codexGoalActive gets none and falls back to its default, which
  // the first test expects to be false.
  return SessionObservation{
      "s1",      live,  job,
      true,      false, CodexThread{"t1", "name", "/w", CodexSurface::ide, Instant(5), {}},
      Instant(9)};
}

TEST(SessionObservation, BuiltFromSevenFieldsWithTheGoalFlagOff) {
  const auto observation = sample();
  EXPECT_FALSE(observation.codexGoalActive);
  EXPECT_EQ(observation.scheduledWake, Instant(9));
}

TEST(SessionObservation, EqualityComparesEveryFieldAndNestedRecords) {
  EXPECT_EQ(sample(), sample());
  // Every lambda has to move its field away from the value in sample(): setting isAlive to true,
  // say, would change nothing and the EXPECT_NE would fail.
  const std::vector<void (*)(SessionObservation&)> changes = {
      [](SessionObservation& o) { o.entryId = "s2"; },
      [](SessionObservation& o) { o.live->waitingFor = "?"; },
      [](SessionObservation& o) { o.job->inFlightTasks = 1; },
      [](SessionObservation& o) { o.isAlive = false; },
      [](SessionObservation& o) { o.sourceUnreadable = true; },
      [](SessionObservation& o) { o.codex->rolloutPath = "/r.jsonl"; },
      [](SessionObservation& o) { o.codex->surface = CodexSurface::app; },
      [](SessionObservation& o) { o.scheduledWake.reset(); },
      [](SessionObservation& o) { o.codexGoalActive = true; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    auto changed = sample();
    changes[i](changed);
    EXPECT_NE(changed, sample()) << "change " << i;
  }
}

TEST(CodexSurface, OriginOfEachSurface) {
  EXPECT_EQ(CodexSurface(CodexSurface::terminal).origin(), SessionOrigin::terminal);
  EXPECT_EQ(CodexSurface(CodexSurface::app).origin(), SessionOrigin::codexApp);
  EXPECT_EQ(CodexSurface(CodexSurface::ide).origin(), SessionOrigin::ide);
  // Pins the number as well as the mapping, so moving ide within the enumeration fails here.
  EXPECT_EQ(static_cast<int>(CodexSurface::ide), 2);
}

}  // namespace
