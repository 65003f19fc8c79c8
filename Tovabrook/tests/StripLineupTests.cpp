/*
 * Checks which friends a StripLineup shows, what it counts as hidden, and how often it signals.
 * Each test builds the lineup on a published list of friends and the settings, then changes one of
 * the two and reads the lineup back. The three sample friends differ in what could keep them off:
 * one waits for approval, one works, one is set off the strip.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Model/StripLineup.h"
#include "SettingsFixture.h"
#include "SignalCount.h"

namespace {

Friend friendOf(const std::string& id, CorvelState state, bool stripOut = false) {
  Friend one;
  one.id = id;
  one.state = std::move(state);
  one.stripOut = stripOut;
  return one;
}

std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> out;
  for (const Friend& one : friends) out.push_back(one.id);
  return out;
}

const Friend asking = friendOf("ask", CorvelState::needsAttention(AttentionKind::approval, "ok?"));
const Friend busy = friendOf("busy", CorvelState::working());
const Friend out = friendOf("out", CorvelState::working(), true);

TEST(StripLineup, FollowsTheFriendsAndTheWaitingOnlyModeButNotTheFold) {
  // The fold is stored before the lineup is built, and two friends are still shown below.
  SettingsFixture fixture(nlohmann::json{{"stripFolded", true}});
  Published<std::vector<Friend>> friends;
  const StripLineup lineup(friends, *fixture.settings);
  friends.set({asking, busy, out});
  EXPECT_EQ(ids(lineup.shown()), (std::vector<std::string>{"ask", "busy"}));
  EXPECT_EQ(lineup.hint(), std::nullopt);

  fixture.settings->setWaitingOnlyStrip(true);
  EXPECT_EQ(ids(lineup.shown()), std::vector<std::string>{"ask"});
  // Only "busy" counts as hidden: "out" is off the strip in either mode, so the number is 1, not
  // 2.
  EXPECT_EQ(lineup.hidden(), 1);
  EXPECT_EQ(lineup.hint(), 1);
}

TEST(StripLineup, SignalsOncePerChangeOfWhatItHolds) {
  SettingsFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  Published<std::vector<Friend>> friends;
  StripLineup lineup(friends, *fixture.settings);
  const SignalCount changes(&lineup, &StripLineup::changed);

  friends.set({asking, busy});
  EXPECT_EQ(changes.count(), 1);
  // A friend off the strip changes the store's list but not the strip's.
  friends.set({asking, busy, out});
  EXPECT_EQ(changes.count(), 1);
  // Folding leaves the lineup to its readers.
  fixture.settings->setStripFolded(true);
  EXPECT_EQ(changes.count(), 1);
  // Brings "busy" back among the shown, hence the second signal.
  fixture.settings->setWaitingOnlyStrip(false);
  EXPECT_EQ(changes.count(), 2);
}

}  // namespace
