/*
 * Checks which sound, if any, answers a pick-up, a drop or a session's change to done. Pick-up and
 * drop are decided from two flags, while a planner object remembers its chimes by session, so the
 * order and times of stateChanged calls matter. Tests that rely on an empty memory therefore start
 * with a new planner.
 */
#include <optional>

#include <gtest/gtest.h>

#include "CorvelStateSamples.h"
#include "Sound/SoundPlanner.h"

namespace {

const Instant t0(1'700'000'000);
const auto done = CorvelState::done();
const auto working = std::optional<CorvelState>(CorvelState::working());

TEST(SoundEffect, SystemNames) {
  EXPECT_EQ(SoundEffect(SoundEffect::pickUp).systemName(), "Pop");
  EXPECT_EQ(SoundEffect(SoundEffect::drop).systemName(), "Bottle");
  EXPECT_EQ(SoundEffect(SoundEffect::done).systemName(), "Glass");
  EXPECT_EQ(SoundEffect(SoundEffect::doneQuiet).systemName(), "Purr");
}

TEST(SoundEffect, EventIDsOfTheDesktopSoundTheme) {
  EXPECT_EQ(SoundEffect(SoundEffect::pickUp).eventID(), "audio-volume-change");
  EXPECT_EQ(SoundEffect(SoundEffect::drop).eventID(), "device-added");
  EXPECT_EQ(SoundEffect(SoundEffect::done).eventID(), "complete");
  EXPECT_EQ(SoundEffect(SoundEffect::doneQuiet).eventID(), "message");
}

TEST(SoundPlanner, PickUpAndDropNeedEffectsAndNoQuiet) {
  EXPECT_EQ(SoundPlanner::pickUp(true, false), SoundEffect::pickUp);
  EXPECT_EQ(SoundPlanner::drop(true, false), SoundEffect::drop);
  // The flags are effects, then quiet; true with false is the one pairing that sounds, and these
  // are the other three.
  for (const auto& [effects, quiet] : {std::pair{false, false}, {true, true}, {false, true}}) {
    EXPECT_EQ(SoundPlanner::pickUp(effects, quiet), std::nullopt);
    EXPECT_EQ(SoundPlanner::drop(effects, quiet), std::nullopt);
  }
}

TEST(SoundPlanner, ChimesOncePerMinutePerSession) {
  SoundPlanner planner;
  EXPECT_EQ(planner.stateChanged("a", working, done, true, false, t0, AppTheme::dessert),
            SoundEffect::done);
  // After a's chime at t0, second 59 is still silent and second 60 sounds again. Session b has its
  // own limit, so it sounds at that same second 59, and the serious theme turns its effect into
  // doneQuiet.
  EXPECT_EQ(planner.stateChanged("a", working, done, true, false, t0 + 59, AppTheme::dessert),
            std::nullopt);
  EXPECT_EQ(planner.stateChanged("b", working, done, true, false, t0 + 59, AppTheme::serious),
            SoundEffect::doneQuiet);
  EXPECT_EQ(planner.stateChanged("a", working, done, true, false, t0 + 60, AppTheme::dessert),
            SoundEffect::done);
}

TEST(SoundPlanner, OnlyFromABusyState) {
  for (const auto& from : everyCorvelState()) {
    // A new planner for each state keeps an earlier chime for session a from silencing the next
    // one.
    SoundPlanner planner;
    const auto kind = from.kind();
    const bool busy = kind != CorvelState::Kind::done && kind != CorvelState::Kind::drowsy &&
                      kind != CorvelState::Kind::asleep && kind != CorvelState::Kind::deepSleep &&
                      kind != CorvelState::Kind::unknown;
    EXPECT_EQ(planner.stateChanged("a", from, done, true, false, t0, AppTheme::dessert).has_value(),
              busy)
        << toString(kind);
  }
  SoundPlanner planner;
  EXPECT_EQ(planner.stateChanged("a", std::nullopt, done, true, false, t0, AppTheme::dessert),
            std::nullopt);
  EXPECT_EQ(
      planner.stateChanged("a", working, CorvelState::drowsy(), true, false, t0, AppTheme::dessert),
      std::nullopt);
  // Neither a missing previous state nor a change to drowsy leaves a record.
  EXPECT_TRUE(planner.chimes().lastSent().empty());
}

TEST(SoundPlanner, SilentChimesAreNotRecorded) {
  SoundPlanner planner;
  EXPECT_EQ(planner.stateChanged("a", working, done, false, false, t0, AppTheme::dessert),
            std::nullopt);
  EXPECT_EQ(planner.stateChanged("a", working, done, true, true, t0, AppTheme::dessert),
            std::nullopt);
  EXPECT_TRUE(planner.chimes().lastSent().empty());
  // Had either silent call at t0 been recorded, this call one second later would fall inside the
  // 60-second interval and return nothing.
  EXPECT_EQ(planner.stateChanged("a", working, done, true, false, t0 + 1, AppTheme::dessert),
            SoundEffect::done);
  EXPECT_EQ(planner.chimes().interval(), 60);
}

}  // namespace
