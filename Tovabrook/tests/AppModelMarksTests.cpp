/*
 * Feeds state changes straight into the callback the model hangs on its store and checks which
 * ones leave a celebration or wake-up mark, how long a mark lives and what keeps it from being
 * made. The tests build a new ModelFixture for each case, so no mark, sound or timer carries over.
 * Time has two handles that are moved separately: `fixture.now` is the clock that marks are
 * stamped from, and `fixture.executor` runs the timers that take them away. A test that needs both
 * must move both.
 */
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "Motion/ArtTime.h"
#include "SignalCount.h"

namespace {

using Marks = std::map<std::string, double>;

Friend friendIn(const std::string& id, CorvelState state) {
  Friend one;
  one.id = id;
  one.state = std::move(state);
  return one;
}

// Calls the store's callback directly, so the store's own friend list stays as it was. The friend
// already carries the new state, which is why the old one travels separately; a `from` of nullopt
// means the friend had no state before.
void change(AppModel& model, const std::string& id, std::optional<CorvelState> from,
            CorvelState to) {
  model.store().onStateChange(friendIn(id, to), from, to);
}

TEST(AppModelMarks, AMarkHoldsItsStartOnTheArtsTimeForItsLife) {
  struct Case {
    const char* name;
    CorvelState from;
    CorvelState to;
    // Member pointers let one loop check both kinds of mark: `marks` is the map that must gain the
    // friend, `others` the one that must stay empty.
    const Marks& (AppModel::*marks)() const;
    const Marks& (AppModel::*others)() const;
    void (AppModel::*changed)();
    double life;
  };
  const std::vector<Case> cases = {
      {"celebration", CorvelState::working(), CorvelState::done(), &AppModel::celebrating,
       &AppModel::waking, &AppModel::celebratingChanged, 1.0},
      {"wake-up", CorvelState::asleep(), CorvelState::working(), &AppModel::waking,
       &AppModel::celebrating, &AppModel::wakingChanged, 0.9},
  };
  for (const Case& c : cases) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    const SignalCount changes(&model, c.changed);
    change(model, "a", c.from, c.to);
    EXPECT_EQ((model.*c.marks)(), (Marks{{"a", ArtTime::at(fixture.now)}})) << c.name;
    // Art time runs 978'307'200 s behind Unix time, so a mark made at Unix second 978'307'300
    // holds 100.
    EXPECT_EQ(fixture.now.secondsSince1970() - (model.*c.marks)().at("a"), 978'307'200);
    EXPECT_TRUE((model.*c.others)().empty()) << c.name;
    // Stops a millisecond short of the life, then crosses it: a wake-up mark is still there at
    // 0.899 s and gone at 0.9 s.
    fixture.executor.advance(c.life - 0.001);
    EXPECT_EQ((model.*c.marks)().size(), 1U) << c.name;
    fixture.executor.advance(0.001);
    EXPECT_TRUE((model.*c.marks)().empty()) << c.name;
    // One signal for the mark's arrival and one for its removal.
    EXPECT_EQ(changes.count(), 2) << c.name;
  }
}

TEST(AppModelMarks, ASecondCelebrationWithinTheSecondKeepsItsMarkForAFullSecond) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  change(model, "a", CorvelState::working(), CorvelState::done());
  // The first mark's timer is due at 1.0 s. The second change comes at 0.5 s, replaces the mark
  // under the same id and has its own timer due at 1.5 s.
  fixture.executor.advance(0.5);
  fixture.now = fixture.now + 0.5;
  change(model, "a", CorvelState::trouble("x"), CorvelState::done());
  const Marks second{{"a", ArtTime::at(fixture.now)}};
  // Now at 1.0 s: the first timer has run but must leave the mark stamped at 0.5 s alone. Removing
  // by id without comparing the stamp would cut the second celebration to half a second.
  fixture.executor.advance(0.5);
  EXPECT_EQ(model.celebrating(), second) << "the first timer finds a newer mark";
  fixture.executor.advance(0.5);
  EXPECT_TRUE(model.celebrating().empty());
}

TEST(AppModelMarks, NoMarksInThePlainLookNorWhileTheScreenRestsOrPowerIsLow) {
  struct Case {
    const char* name;
    nlohmann::json stored;
    // Null for the plain look, where the stored theme alone must hold marks back and no gate
    // switch is needed.
    void (ActivityGate::*set)(bool);
  };
  const std::vector<Case> cases = {
      {"plain look", {{"theme", "serious"}}, nullptr},
      {"screen locked", nlohmann::json::object(), &ActivityGate::setScreenLocked},
      {"screens asleep", nlohmann::json::object(), &ActivityGate::setScreensAsleep},
      {"low power", nlohmann::json::object(), &ActivityGate::setLowPowerMode},
  };
  for (const Case& c : cases) {
    ModelFixture fixture(c.stored);
    AppModel& model = fixture.model();
    // The switch is set before the changes, so the case covers marks not being made, not the
    // clearing of marks already there.
    if (c.set) (model.gate().*c.set)(true);
    change(model, "a", CorvelState::working(), CorvelState::done());
    change(model, "b", CorvelState::asleep(), CorvelState::working());
    EXPECT_TRUE(model.celebrating().empty()) << c.name;
    EXPECT_TRUE(model.waking().empty()) << c.name;
  }
}

// In this table a chime goes with each celebration and with nothing else. A wake-up needs a friend
// leaving sleep or deep sleep for working or done; moving to drowsy, unknown or the other depth of
// sleep is not one. Finishing straight out of sleep therefore wakes without celebrating.
TEST(AppModelMarks, WhichChangesCelebrateWakeUpOrChime) {
  struct Case {
    const char* name;
    std::optional<CorvelState> from;
    CorvelState to;
    bool celebrates;
    bool wakes;
    bool chimes;
  };
  const auto done = CorvelState::done();
  const std::vector<Case> cases = {
      {"working to done", CorvelState::working(), done, true, false, true},
      {"waiting to done", CorvelState::needsAttention(AttentionKind::answer, "?"), done, true,
       false, true},
      {"new to done", CorvelState::newFriend(), done, true, false, true},
      {"drowsy to done", CorvelState::drowsy(), done, false, false, false},
      {"unknown to done", CorvelState::unknown(), done, false, false, false},
      {"asleep to done", CorvelState::asleep(), done, false, true, false},
      {"deep sleep to done", CorvelState::deepSleep(), done, false, true, false},
      {"asleep to drowsy", CorvelState::asleep(), CorvelState::drowsy(), false, false, false},
      {"asleep to deep sleep", CorvelState::asleep(), CorvelState::deepSleep(), false, false,
       false},
      {"deep sleep to unknown", CorvelState::deepSleep(), CorvelState::unknown(), false, false,
       false},
      {"deep sleep to working", CorvelState::deepSleep(), CorvelState::working(), false, true,
       false},
      {"a first appearance", std::nullopt, done, false, false, false},
      {"a first appearance at work", std::nullopt, CorvelState::working(), false, false, false},
  };
  for (const Case& c : cases) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    change(model, "a", c.from, c.to);
    EXPECT_EQ(model.celebrating().contains("a"), c.celebrates) << c.name;
    EXPECT_EQ(model.waking().contains("a"), c.wakes) << c.name;
    EXPECT_EQ(fixture.sounds->played.size(), c.chimes ? 1U : 0U) << c.name;
  }
}

// The gate learns the strip's friends from a celebration, so the friend at work calms after its
// minute; a wake-up tells it nothing.
TEST(AppModelMarks, OnlyACelebrationTellsTheGateTheStripsFriends) {
  for (const bool celebrate : {true, false}) {
    ModelFixture fixture(nlohmann::json{{"stripFolded", true}});
    AppModel& model = fixture.model();
    Friend off = friendIn("off", CorvelState::working());
    off.stripOut = true;
    // Setting the list does not go through `onStateChange`, so the change below is the first one
    // reported through that callback.
    model.store().friends.set({friendIn("busy", CorvelState::working()), off});
    if (celebrate)
      change(model, "a", CorvelState::working(), CorvelState::done());
    else
      change(model, "a", CorvelState::asleep(), CorvelState::working());
    // 61 s is one past the minute. The clock moves before the timers run, so a timer that reads
    // the time sees the later one.
    fixture.now = fixture.now + 61;
    fixture.executor.advance(61);
    // "off" is at work too, but `stripOut` keeps it out of the set even after a celebration.
    EXPECT_EQ(model.gate().calmIDs(),
              celebrate ? std::set<std::string>{"busy"} : std::set<std::string>{})
        << "folded or not; only the friends the strip would show";
  }
}

// The arrival calls take the time as an argument, so the test asks about any moment without moving
// the fixture's clock. The ten seconds exclude their end: 9.9 s still counts, 10 s does not.
TEST(AppModelMarks, ArrivalsLastTenSeconds) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  const Instant start = fixture.now;
  model.noteArrival("a", start);
  EXPECT_EQ(model.arrivals(start + 9.9), std::set<std::string>{"a"});
  EXPECT_TRUE(model.arrivals(start + 10).empty());
  EXPECT_EQ(model.arrivals(start - 5), std::set<std::string>{"a"}) << "a mark in the future";

  model.noteArrival("b", start + 9.9);
  // Asking about an earlier moment tells forgotten marks from merely expired ones. At 5 s "a" is 5
  // s old and "b" lies 4.9 s ahead, so both show if both are still stored.
  EXPECT_EQ(model.arrivals(start + 5), (std::set<std::string>{"a", "b"})) << "a was kept";
  model.noteArrival("c", start + 10);
  // "a" would be 5 s old here and would show if it were still held, so its absence proves that
  // noting "c" dropped it.
  EXPECT_EQ(model.arrivals(start + 5), (std::set<std::string>{"b", "c"}))
      << "a mark 10 s old is forgotten when the next arrives";
}

}  // namespace
