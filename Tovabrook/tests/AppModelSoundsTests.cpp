/*
 * Checks which sounds a state change plays, from the store's callback through the model to the
 * fixture's recording of played names. The stored settings, the gate's screen flags and the time
 * since the same friend's last chime each have a say. The names are compared as an ordered list,
 * so an extra sound fails a test as surely as a wrong one.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace {

using Played = std::vector<std::string>;

Friend friendWithID(const std::string& id) {
  Friend one;
  one.id = id;
  return one;
}

// One state change and the sounds it must give. `stored` holds the settings the model starts from,
// and `locked` and `asleep` go to the gate before the change; an empty `played` means silence.
struct Case {
  const char* name;
  nlohmann::json stored;
  std::optional<CorvelState> from;
  CorvelState to;
  bool locked;
  bool asleep;
  Played played;
};

TEST(AppModelSounds, AStateChangePlaysWhatTheSoundPlannerGives) {
  const auto working = CorvelState::working();
  const auto done = CorvelState::done();
  const nlohmann::json none = nlohmann::json::object();
  for (const Case& c : std::vector<Case>{
           {"working to done", none, working, done, false, false, {"complete"}},
           {"in the plain look", {{"theme", "serious"}}, working, done, false, false, {"message"}},
           {"waiting to done",
            none,
            CorvelState::needsAttention(AttentionKind::answer, "?"),
            done,
            false,
            false,
            {"complete"}},
           {"chime off", {{"doneChime", false}}, working, done, false, false, {}},
           {"screen locked", none, working, done, true, false, {}},
           {"screens asleep", none, working, done, false, true, {}},
           {"a first appearance", none, std::nullopt, done, false, false, {}},
           {"asleep to done", none, CorvelState::asleep(), done, false, false, {}},
           {"working to asleep", none, working, CorvelState::asleep(), false, false, {}},
           {"sound effects off do not silence the chime",
            {{"soundEffects", false}},
            working,
            done,
            false,
            false,
            {"complete"}},
       }) {
    ModelFixture fixture(c.stored);
    AppModel& model = fixture.model();
    model.gate().setScreenLocked(c.locked);
    model.gate().setScreensAsleep(c.asleep);
    model.store().onStateChange(friendWithID("a"), c.from, c.to);
    EXPECT_EQ(fixture.sounds->played, c.played) << c.name;
  }
}

TEST(AppModelSounds, TwoFriendsFinishingTogetherEachChime) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().onStateChange(friendWithID("a"), CorvelState::working(), CorvelState::done());
  // No time passes between the two, so the once-a-minute limit must be kept per friend and not for
  // the model as a whole.
  model.store().onStateChange(friendWithID("b"), CorvelState::working(), CorvelState::done());
  EXPECT_EQ(fixture.sounds->played, (Played{"complete", "complete"}));
}

TEST(AppModelSounds, TheSameFriendChimesOnceAMinute) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  const auto finish = [&] {
    model.store().onStateChange(friendWithID("a"), CorvelState::working(), CorvelState::done());
  };
  finish();
  fixture.now = fixture.now + 59;
  finish();
  EXPECT_EQ(fixture.sounds->played, Played{"complete"});
  // 61 s after the first chime, but only 2 s after the silenced finish. The minute therefore runs
  // from the last chime played; counting silenced finishes would keep a busy friend quiet.
  fixture.now = fixture.now + 2;
  finish();
  EXPECT_EQ(fixture.sounds->played, (Played{"complete", "complete"}));
}

TEST(AppModelSounds, AGoneModelHearsNothing) {
  auto fixture = std::make_unique<ModelFixture>();
  // The callback and the sounds are copied out because both are used after the fixture is gone.
  // The copied callback has to notice by itself that its model no longer exists.
  const auto onStateChange = fixture->model().store().onStateChange;
  const auto sounds = fixture->sounds;
  fixture.reset();
  onStateChange(friendWithID("a"), CorvelState::working(), CorvelState::done());
  EXPECT_TRUE(sounds->played.empty());
}

}  // namespace
