/*
 * Checks the rules that decide, from a previous and a next state, whether a celebration plays: one
 * for work that has just finished, one for a sleeper that wakes. Tables list the previous states,
 * including none at all, with the expected answer. The two rules are kept apart, so a sleeper that
 * wakes straight into done gets the wake celebration and not the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Celebration/DoneCelebration.h"
#include "Celebration/WakeCelebration.h"

namespace {

using State = std::optional<CorvelState>;

TEST(DoneCelebration, CelebratesOnlyWorkThatHasJustBeenDone) {
  const std::vector<std::pair<State, bool>> from = {
      {CorvelState::trouble("x"), true},
      {CorvelState::needsAttention(AttentionKind::approval, "ok?"), true},
      {CorvelState::scheduled(Instant(1)), true},
      {CorvelState::longRunning(), true},
      {CorvelState::working(), true},
      {CorvelState::newFriend(), true},
      {CorvelState::done(), false},
      {CorvelState::drowsy(), false},
      {CorvelState::asleep(), false},
      {CorvelState::deepSleep(), false},
      {CorvelState::unknown(), false},
      {std::nullopt, false},
  };
  // Done to done must not celebrate again, and with no previous state there is no change to
  // celebrate.
  for (const auto& [previous, celebrates] : from) {
    EXPECT_EQ(DoneCelebration::shouldCelebrate(previous, CorvelState::done()), celebrates)
        << (previous ? toString(previous->kind()) : "none");
  }
  // The next state must be done; leaving work for another state is not enough.
  EXPECT_FALSE(DoneCelebration::shouldCelebrate(CorvelState::working(), CorvelState::drowsy()));
}

TEST(DoneCelebration, RadiusFitsTheCharacterAndTheRoom) {
  EXPECT_EQ(DoneCelebration::radius(40, 20), 14);
  // With ample room the first argument sets the limit, 40 × 0.65 = 26; with a room of 20 the
  // second one does.
  EXPECT_EQ(DoneCelebration::radius(40, 100), 26);
  EXPECT_EQ(DoneCelebration::radius(41, 100), 26);  // 26.65 rounded down
  EXPECT_EQ(DoneCelebration::duration, 0.9);
  EXPECT_EQ(DoneCelebration::reach, 1.35);
}

TEST(WakeCelebration, PlaysWhenASleeperWakesUp) {
  struct Case {
    State from;
    CorvelState to;
    bool plays;
  };
  const std::vector<Case> cases = {
      {CorvelState::deepSleep(), CorvelState::working(), true},
      {CorvelState::asleep(), CorvelState::done(), true},
      {CorvelState::asleep(), CorvelState::trouble("x"), true},
      {CorvelState::asleep(), CorvelState::drowsy(), false},
      {CorvelState::asleep(), CorvelState::deepSleep(), false},
      {CorvelState::deepSleep(), CorvelState::asleep(), false},
      {CorvelState::asleep(), CorvelState::unknown(), false},
      {CorvelState::drowsy(), CorvelState::working(), false},
      {CorvelState::done(), CorvelState::working(), false},
      {std::nullopt, CorvelState::working(), false},
  };
  // Drowsy counts as awake when it is the starting state, yet going from asleep to drowsy does not
  // count as waking. Unknown does not either.
  for (const auto& c : cases) {
    EXPECT_EQ(WakeCelebration::shouldPlay(c.from, c.to), c.plays)
        << (c.from ? toString(c.from->kind()) : "none") << " -> " << toString(c.to.kind());
  }
  EXPECT_EQ(WakeCelebration::duration, 0.8);
  EXPECT_FALSE(DoneCelebration::shouldCelebrate(CorvelState::asleep(), CorvelState::done()));
}

}  // namespace
