/*
 * Checks the friends that the render commands put on show: the samples, the ones moved off the
 * strip, and the made-up past and busy friends added to reach a requested number. window and map
 * start from SampleCorvel's lists and extend them, so the tests compare against those lists rather
 * than repeating them. pastExtra and busyExtra make one friend from an index, and their ids,
 * names, characters and times all follow from it. A fixed now lets times be compared exactly.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Characters/CharacterID.h"
#include "Render/RenderFriends.h"
#include "Samples/SampleCorvel.h"

namespace {

const Instant now{1'750'000'000};

// Returns a set, so it tells who is off the strip but not in what order; idsOf keeps the order for
// the tests that need it.
std::set<std::string> offStripIds(const std::vector<Friend>& friends) {
  std::set<std::string> ids;
  for (const Friend& one : friends)
    if (one.stripOut) ids.insert(one.id);
  return ids;
}

std::vector<std::string> idsOf(const std::vector<Friend>& friends) {
  std::vector<std::string> ids;
  for (const Friend& one : friends) ids.push_back(one.id);
  return ids;
}

TEST(RenderFriends, TheWindowTakesTheFirstOutOfTheStripInTheirOrder) {
  struct Case {
    std::int64_t out;
    std::set<std::string> off;
  };
  // The complete offStrip list is the upper bound: asking for 11 gives the same ten as asking for
  // 10, and a negative number counts as zero.
  std::set<std::string> allTen(RenderFriends::offStrip.begin(), RenderFriends::offStrip.end());
  for (const Case& c : std::vector<Case>{
           {3, {"sample-asleep", "sample-done-2", "sample-deep"}},
           {0, {}},
           {-2, {}},
           {1, {"sample-asleep"}},
           {10, allTen},
           {11, allTen},
       }) {
    const auto shown = RenderFriends::window(now, false, c.out, 14);
    EXPECT_EQ(offStripIds(shown.friends), c.off) << c.out;
    // Moving friends off the strip only marks them; the list keeps the same friends in the same
    // order.
    EXPECT_EQ(idsOf(shown.friends), idsOf(SampleCorvel::friends(now, false))) << c.out;
  }
  // Even when more are asked for than the list holds, one friend stays on the strip, the one
  // waiting for approval.
  const auto allOff = RenderFriends::window(now, true, 11, 14);
  std::vector<std::string> onStrip;
  for (const Friend& one : allOff.friends)
    if (!one.stripOut) onStrip.push_back(one.id);
  EXPECT_EQ(onStrip, std::vector<std::string>{"sample-approval"});
}

TEST(RenderFriends, TheWindowShowsTheFirstPastFriendsWithMadeUpOnesAfterTheSamples) {
  struct Case {
    std::int64_t past;
    std::vector<std::string> ids;
  };
  // A request below zero gives an empty list. The two samples come first and made-up friends fill
  // the rest, numbered from zero: 4 gives two samples plus extras 0 and 1.
  for (const Case& c : std::vector<Case>{
           {-1, {}},
           {0, {}},
           {1, {"sample-past-1"}},
           {2, {"sample-past-1", "sample-past-2"}},
           {4, {"sample-past-1", "sample-past-2", "sample-past-extra-0", "sample-past-extra-1"}}})
    EXPECT_EQ(idsOf(RenderFriends::window(now, false, 3, c.past).past), c.ids) << c.past;

  const auto past = RenderFriends::window(now, false, 3, 14).past;
  ASSERT_EQ(past.size(), 14u);
  const std::vector<Friend> samples = SampleCorvel::pastFriends(now, false);
  EXPECT_EQ(std::vector<Friend>(past.begin(), past.begin() + 2), samples);
  EXPECT_EQ(past[2], RenderFriends::pastExtra(0, now));
  // Of the 14, two are samples, so the extras run from 0 to 11. Names count from one, hence "old
  // 12", and the last is hidden 7 + 11 = 18 days ago.
  EXPECT_EQ(past.back().id, "sample-past-extra-11");
  EXPECT_EQ(past.back().name, "old 12");
  EXPECT_EQ(past.back().hiddenAt, now - 18 * 86400.0);
}

TEST(RenderFriends, AMadeUpPastFriendIsAnOldTerminalSessionInDeepSleep) {
  // The whole friend is compared, so fields not named here must keep their defaults.
  const Friend expected{.id = "sample-past-extra-0",
                        .name = "old 1",
                        .cwd = "~/code/old-1",
                        .origin = SessionOrigin::terminal,
                        .remoteControl = false,
                        .character = {CharacterID::drawn()[0], 0},
                        .state = CorvelState::deepSleep(),
                        .hiddenAt = now - 7 * 86400.0,
                        .provider = SessionProvider::claude};
  EXPECT_EQ(RenderFriends::pastExtra(0, now), expected);
}

TEST(RenderFriends, MadeUpFriendsTakeEachDrawnDessertInTurnThenItsNextVariant) {
  const auto drawn = CharacterID::drawn();
  struct Case {
    std::int64_t index;
    CharacterAssignment character;
  };
  // There are twenty drawn desserts: the index modulo 20 picks the dessert and the index divided
  // by 20 the variant. 41 gives dessert 1 in variant 2. At 100 the quotient is 5 and the variant
  // is 0 again, so variants wrap after five.
  for (const Case& c : std::vector<Case>{{0, {drawn[0], 0}},
                                         {7, {drawn[7], 0}},
                                         {19, {drawn[19], 0}},
                                         {20, {drawn[0], 1}},
                                         {41, {drawn[1], 2}},
                                         {100, {drawn[0], 0}}}) {
    EXPECT_EQ(RenderFriends::pastExtra(c.index, now).character, c.character) << c.index;
    EXPECT_EQ(RenderFriends::busyExtra(c.index, now).character, c.character) << c.index;
  }
}

// The number is a total, not an amount to add. Two samples are busy already, so 2 adds nobody, 3
// adds one and 5 adds three; a negative number or none leaves the samples as they are.
TEST(RenderFriends, TheMapAddsBusyFriendsUntilAsManyAreBusy) {
  struct Case {
    std::optional<std::int64_t> busy;
    std::vector<std::string> added;
  };
  for (const Case& c :
       std::vector<Case>{{std::nullopt, {}},
                         {2, {}},
                         {-1, {}},
                         {3, {"sample-busy-0"}},
                         {5, {"sample-busy-0", "sample-busy-1", "sample-busy-2"}}}) {
    const auto friends = RenderFriends::map(now, false, c.busy);
    const auto samples = SampleCorvel::friends(now, false);
    ASSERT_EQ(friends.size(), samples.size() + c.added.size());
    // Skips the samples, which shows that the added friends come after them. The next check shows
    // that the added ones stay on the strip.
    EXPECT_EQ(idsOf(std::vector<Friend>(friends.begin() + samples.size(), friends.end())), c.added);
    EXPECT_EQ(offStripIds(friends), std::set<std::string>{"sample-asleep"});
  }
}

TEST(RenderFriends, AMadeUpBusyFriendWorksOrRunsLongSinceItsTurnOfTwoMinutes) {
  struct Case {
    std::int64_t m;
    CorvelState state;
    double secondsAgo;
  };
  // The time since the state began is 120 * (m + 1) seconds, so m = 5 gives 720. The friends at
  // 120 and 240 seconds are working, those at 360 and 720 are long running.
  for (const Case& c : std::vector<Case>{{0, CorvelState::working(), 120},
                                         {1, CorvelState::working(), 240},
                                         {2, CorvelState::longRunning(), 360},
                                         {5, CorvelState::longRunning(), 720}}) {
    const Friend made = RenderFriends::busyExtra(c.m, now);
    const std::string number = std::to_string(c.m + 1);
    // The character is copied from the result, since its choice by index has a test of its own;
    // the other fields are compared in full.
    const Friend expected{.id = "sample-busy-" + std::to_string(c.m),
                          .name = "task " + number,
                          .cwd = "~/code/task-" + number,
                          .character = made.character,
                          .state = c.state,
                          .stateSince = now - c.secondsAgo};
    EXPECT_EQ(made, expected) << c.m;
  }
}

}  // namespace
