/*
 * Calls AppModel::drop() with a friend's id and a target, then checks the returned flag, the drop
 * counter, the toast and the store's lists. A true result means the drop was accepted; letting go
 * and bringing back finish later, so those tests settle the fixture before reading the outcome. A
 * refused drop returns false but still counts. DropFixture puts friends straight into the store's
 * live list, which lets a test pick their state without running real sessions.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ActionsFixture.h"

namespace {

const std::string puddingID = "11111111-2222-3333-4444-555555555555";
const std::string blogID = "22222222-3333-4444-5555-666666666666";

struct DropFixture {
  explicit DropFixture(nlohmann::json stored = nlohmann::json::object())
      : actions({liveTerminalSession(puddingID, "푸딩"), liveTerminalSession(blogID, "블로그")},
                std::move(stored)) {}

  AppModel& model() { return actions.model(); }
  // Replaces the whole live list, giving both friends the same state and the same strip flag. The
  // ids match the sessions handed to ActionsFixture, so actions on these friends find a session
  // behind them.
  void show(CorvelState state, bool stripOut = false) {
    model().store().friends.set(
        {shownFriend(liveTerminalSession(puddingID, "푸딩"), state, stripOut),
         shownFriend(liveTerminalSession(blogID, "블로그"), state, stripOut)});
  }

  ActionsFixture actions;
};

TEST(AppModelDrop, DropsThatMeanNothingOnlyCount) {
  DropFixture fixture;
  fixture.show(CorvelState::done());
  AppModel& model = fixture.model();
  const std::vector<Friend> before = model.store().friends.value();
  // In order: a live friend on the map, a live friend already on the strip, an id that belongs to
  // no friend, an id one character longer than longestDroppedID, and an empty id.
  const std::vector<std::tuple<std::string, CorvelDrop>> drops = {
      {puddingID, CorvelDrop::map},
      {puddingID, CorvelDrop::strip},
      {"rm -rf / ; echo from another app", CorvelDrop::past},
      {std::string(AppModel::longestDroppedID + 1, 'a'), CorvelDrop::strip},
      {"", CorvelDrop::out},
  };
  for (std::size_t i = 0; i < drops.size(); ++i) {
    const auto& [id, target] = drops[i];
    EXPECT_FALSE(model.drop(id, target)) << i;
    // Each refused drop still adds one, so the row at index 4 expects a count of 5.
    EXPECT_EQ(model.drops(), static_cast<std::int64_t>(i + 1));
  }
  // Work queued by a refused drop would only show after settling, so this comes before the list is
  // compared with its earlier copy.
  fixture.actions.settle();
  EXPECT_EQ(model.store().friends.value(), before);
  EXPECT_FALSE(model.toast().has_value());
  EXPECT_TRUE(model.inFlight().empty());
}

TEST(AppModelDrop, AFriendTheWaitingOnlyModeHidesIsSaidToBeOnTheStripAlready) {
  DropFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  fixture.show(CorvelState::working());
  AppModel& model = fixture.model();
  // Two names are needed because the Korean subject particle depends on the last sound: 푸딩 ends in
  // a consonant and takes 이, 블로그 ends in a vowel and takes 가.
  const std::vector<std::tuple<std::string, std::string>> table = {
      {puddingID, "푸딩이 이미 줄에 있어요. 일을 마치면 줄에 보여요"},
      {blogID, "블로그가 이미 줄에 있어요. 일을 마치면 줄에 보여요"},
  };
  for (const auto& [id, text] : table) {
    EXPECT_FALSE(model.drop(id, CorvelDrop::strip));
    ASSERT_TRUE(model.toast().has_value());
    EXPECT_EQ(model.toast()->text, text);
    EXPECT_EQ(model.toast()->kind, ToastKind::hint);
    EXPECT_EQ(model.toast()->id, id);
    // The hint changes nothing on the strip, so it carries no earlier flag to go back to.
    EXPECT_EQ(model.toast()->stripOutBefore, std::nullopt);
    // Without this, the second row could meet the first row's toast, and the check after the loop
    // would find one left over.
    model.dismissToast();
  }
  // Dropped anywhere else, the hidden friend means nothing.
  EXPECT_FALSE(model.drop(puddingID, CorvelDrop::map));
  EXPECT_FALSE(model.toast().has_value());
}

TEST(AppModelDrop, TheHintGivesWayToAnUndoableToast) {
  DropFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  fixture.show(CorvelState::working());
  AppModel& model = fixture.model();
  EXPECT_TRUE(model.drop(blogID, CorvelDrop::out));
  ASSERT_TRUE(model.toast().has_value());
  const LetGoToast undoable = *model.toast();
  EXPECT_EQ(undoable.kind, ToastKind::stripOut);
  // On its own this drop would show the hint, as a working friend is hidden in this mode. The
  // toast already up can be undone, so it must stay exactly as it was.
  EXPECT_FALSE(model.drop(puddingID, CorvelDrop::strip));
  EXPECT_EQ(model.toast(), undoable);
}

TEST(AppModelDrop, LiveFriendsMoveBetweenTheStripAndTheOutShelf) {
  DropFixture fixture;
  fixture.show(CorvelState::done());
  AppModel& model = fixture.model();
  EXPECT_TRUE(model.drop(puddingID, CorvelDrop::out));
  EXPECT_TRUE(findFriend(model.store().friends.value(), puddingID)->stripOut);
  EXPECT_EQ(model.toast()->kind, ToastKind::stripOut);
  EXPECT_FALSE(model.drop(puddingID, CorvelDrop::out)) << "already off";
  EXPECT_TRUE(model.drop(puddingID, CorvelDrop::strip));
  EXPECT_FALSE(findFriend(model.store().friends.value(), puddingID)->stripOut);
  // The refused repeat counts too: three drops, of which two were accepted.
  EXPECT_EQ(model.drops(), 3);
}

// A hidden, ended session with the same id as the first live friend. It was hidden 500 seconds
// after it ended, and only the strip flag differs between callers.
SessionEntry letGoSession(bool stripOut) {
  return SessionEntry{.id = puddingID,
                      .name = "푸딩",
                      .cwd = "/w",
                      .character = CharacterAssignment{},
                      .endedAt = Instant{1'699'999'000},
                      .hidden = true,
                      .hiddenAt = Instant{1'699'999'500},
                      .stripOut = stripOut};
}

TEST(AppModelDrop, APastFriendComesBackAsThePlaceSays) {
  // target, stored off-strip flag, flag once back
  const std::vector<std::tuple<CorvelDrop, bool, bool>> table = {
      {CorvelDrop::map, true, true},
      {CorvelDrop::map, false, false},
      {CorvelDrop::strip, true, false},
      {CorvelDrop::out, false, true},
  };
  // The map keeps whatever flag was stored, the strip clears it and the out shelf sets it. For
  // example, a stored true dropped on the strip comes back as false.
  for (const auto& [target, stored, back] : table) {
    ActionsFixture fixture({letGoSession(stored)});
    AppModel& model = fixture.model();
    Friend past = shownFriend(letGoSession(stored), CorvelState::asleep(), stored);
    model.store().pastFriends.set({past});
    // Also listed live: the past list wins.
    model.store().friends.set({past});
    EXPECT_TRUE(model.drop(puddingID, target));
    fixture.settle();
    const Friend* returned = findFriend(model.store().friends.value(), puddingID);
    ASSERT_NE(returned, nullptr) << static_cast<int>(target.place());
    EXPECT_EQ(returned->stripOut, back) << static_cast<int>(target.place()) << " " << stored;
    EXPECT_EQ(model.toast()->kind, ToastKind::broughtBack);
  }
}

TEST(AppModelDrop, TwoQuickLetGoDropsRunOneLetGo) {
  DropFixture fixture;
  fixture.show(CorvelState::done());
  AppModel& model = fixture.model();
  EXPECT_TRUE(model.drop(puddingID, CorvelDrop::past));
  EXPECT_TRUE(model.isBusy(puddingID));
  // Accepted although the friend is busy: drop() answers before the work behind it has run, so the
  // refusal appears only in the action log after settling.
  EXPECT_TRUE(model.drop(puddingID, CorvelDrop::past));
  fixture.actions.settle();
  // The first lets go; the second, still in flight behind it, is refused as busy.
  const std::vector<std::string> lines = fixture.actions.logLines();
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_NE(lines[0].find("\thide\tok"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\tbusy"), std::string::npos) << lines[1];
  ASSERT_NE(findFriend(model.store().pastFriends.value(), puddingID), nullptr);
  EXPECT_EQ(model.toast()->kind, ToastKind::letGo);
  EXPECT_EQ(model.drops(), 2);
}

}  // namespace
