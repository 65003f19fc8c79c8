/*
 * Checks what the strip shows and how it answers the user: the lineup and its hint, the folded
 * badge, the toasts for taking a friend off and putting it back, the sounds of carrying it, and
 * the legend. Friends are either set straight into the store or written to the registry before the
 * model is asked for. The lineup itself ignores folding; `stripFriends` and `stripHint` apply it
 * on top, so the two levels are tested apart.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>

#include "L10n/Localizer.h"
#include "ModelFixture.h"
#include "ModelRegistry.h"
#include "SignalCount.h"
#include "Store/LetGo.h"

namespace {

Friend friendOf(const std::string& id, CorvelState state, bool stripOut = false) {
  Friend one;
  one.id = id;
  one.state = std::move(state);
  one.stripOut = stripOut;
  return one;
}

// Reduces friends to their ids, in order, so that a comparison covers both who is shown and where.
std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> out;
  for (const Friend& one : friends) out.push_back(one.id);
  return out;
}

// A waiting friend, one at work, one at work off the strip and one done.
std::vector<Friend> mixed() {
  return {friendOf("ask", CorvelState::needsAttention(AttentionKind::approval, "allow?")),
          friendOf("busy", CorvelState::working()), friendOf("out", CorvelState::working(), true),
          friendOf("done", CorvelState::done())};
}

TEST(AppModelStrip, ValuesFollowFoldingAndTheWaitingOnlyMode) {
  struct Case {
    bool folded;
    bool waitingOnly;
    std::vector<std::string> shown;
    // How many friends the waiting-only mode hides. From `mixed()` that is 1, for "busy": "out" is
    // off the strip anyway and is not counted, and "done" stays shown. A folded strip has no hint
    // in either mode.
    std::optional<std::int64_t> hint;
  };
  const std::vector<Case> cases = {
      {false, false, {"ask", "busy", "done"}, std::nullopt},
      {false, true, {"ask", "done"}, 1},
      {true, false, {}, std::nullopt},
      {true, true, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    ModelFixture fixture(
        nlohmann::json{{"stripFolded", c.folded}, {"waitingOnlyStrip", c.waitingOnly}});
    AppModel& model = fixture.model();
    model.store().friends.set(mixed());
    EXPECT_EQ(ids(model.stripFriends()), c.shown) << c.folded << c.waitingOnly;
    EXPECT_EQ(model.stripHint(), c.hint) << c.folded << c.waitingOnly;
  }
}

TEST(AppModelStrip, TheLineupFollowsTheFriendsAndTheWaitingOnlyModeButNotTheFold) {
  ModelFixture fixture(nlohmann::json{{"stripFolded", true}});
  AppModel& model = fixture.model();
  // Taken once, before there are any friends: the same object must follow later changes, so
  // readers can keep the reference.
  const StripLineup& lineup = model.stripLineup();
  model.store().friends.set(mixed());
  EXPECT_EQ(ids(lineup.shown()), (std::vector<std::string>{"ask", "busy", "done"}));
  EXPECT_EQ(lineup.hint(), std::nullopt);

  model.settings().setWaitingOnlyStrip(true);
  EXPECT_EQ(ids(lineup.shown()), (std::vector<std::string>{"ask", "done"}));
  // `hidden` is the plain count behind the hint.
  EXPECT_EQ(lineup.hidden(), 1);
  EXPECT_EQ(lineup.hint(), 1);
}

TEST(AppModelStrip, TheLineupSignalsOncePerChangeOfWhatItHolds) {
  ModelFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  AppModel& model = fixture.model();
  const SignalCount changes(&model.stripLineup(), &StripLineup::changed);
  std::vector<Friend> friends = mixed();
  model.store().friends.set(friends);
  EXPECT_EQ(changes.count(), 1);
  // A change to a friend off the strip changes the store's list but not the strip's.
  friends[2].state = CorvelState::done();
  model.store().friends.set(friends);
  EXPECT_EQ(changes.count(), 1);
  // Folding is the readers' to apply.
  model.settings().setStripFolded(true);
  EXPECT_EQ(changes.count(), 1);
  // Brings "busy" back into the lineup, so this setting signals where folding did not.
  model.settings().setWaitingOnlyStrip(false);
  EXPECT_EQ(changes.count(), 2);
}

TEST(AppModelStrip, NoHintWhenTheWaitingOnlyModeHidesNothing) {
  ModelFixture fixture(nlohmann::json{{"waitingOnlyStrip", true}});
  AppModel& model = fixture.model();
  model.store().friends.set({friendOf("ask", CorvelState::done())});
  // With nothing hidden the hint is absent, not zero.
  EXPECT_EQ(model.stripHint(), std::nullopt);
  EXPECT_EQ(ids(model.stripFriends()), std::vector<std::string>{"ask"});
}

// The badge is computed from the list and the fold flag passed in, so no model is needed.
TEST(AppModelStrip, BadgeOfTwoFriendsOnlyWhenFolded) {
  const std::vector<Friend> two = {friendOf("a", CorvelState::working()),
                                   friendOf("b", CorvelState::done())};
  const auto folded = AppModel::badge(two, true);
  ASSERT_TRUE(folded.has_value());
  EXPECT_EQ(folded->total, 2);
  EXPECT_EQ(folded->characters.size(), 2U);
  EXPECT_EQ(AppModel::badge(two, false), std::nullopt);
}

TEST(AppModelStrip, TakingOffAndPuttingBackToastsInTheLook) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    ModelFixture fixture(nlohmann::json{{"theme", theme == AppTheme::serious ? "serious" : ""}});
    writeRegistry(fixture, {endedSession("s", "tidy", fixture.now)});
    AppModel& model = fixture.model();
    const Localizer& localizer = Localizer::current();
    EXPECT_TRUE(model.setStripOut("s", true));
    // Stops the test here if there is no toast, as the lines below dereference it.
    ASSERT_TRUE(model.toast());
    // The token is copied from the toast itself, so this compares every other field and leaves the
    // token open.
    EXPECT_EQ(*model.toast(),
              (LetGoToast{"s", LetGo::stripOutToast("tidy", theme, localizer), ToastKind::stripOut,
                          std::nullopt, model.toast()->token}));
    EXPECT_TRUE(model.setStripOut("s", false));
    EXPECT_EQ(model.toast()->text, LetGo::stripInToast("tidy", theme, localizer));
    EXPECT_EQ(model.toast()->kind, ToastKind::stripIn);
  }
}

// Two ways to be refused: the friend is already where it is asked to go, or the id is unknown.
// Both return false, and neither may reach the model's toast or the panel.
TEST(AppModelStrip, ARefusedChangeShowsNoToast) {
  ModelFixture fixture;
  writeRegistry(fixture, {endedSession("s", "tidy", fixture.now)});
  AppModel& model = fixture.model();
  EXPECT_FALSE(model.setStripOut("s", false)) << "already on the strip";
  EXPECT_FALSE(model.setStripOut("unknown", true));
  EXPECT_EQ(model.toast(), std::nullopt);
  EXPECT_TRUE(fixture.toastPanel->shown.empty());
}

TEST(AppModelStrip, AFriendInNeitherListIsToastedWithAnEmptyName) {
  ModelFixture fixture;
  SessionEntry unpublished = endedSession("s", "tidy", fixture.now);
  // Without a character the entry is not published among the friends, yet it is still in the
  // registry, so the change itself succeeds.
  unpublished.character.reset();
  writeRegistry(fixture, {unpublished});
  AppModel& model = fixture.model();
  ASSERT_TRUE(model.setStripOut("s", true));
  EXPECT_TRUE(model.store().friends.value().empty());
  // The toast's name comes from the published friends and not from the registry, so "tidy" does
  // not appear.
  EXPECT_EQ(model.toast()->text, LetGo::stripOutToast("", AppTheme::dessert, Localizer::current()));
}

// The expected names are in call order, picking up before dropping. Effects off, a locked screen
// and sleeping screens each silence both by themselves.
TEST(AppModelStrip, CarryingTheStripSoundsUnlessEffectsAreOffOrTheScreenRests) {
  struct Case {
    const char* name;
    bool effects;
    bool locked;
    bool asleep;
    std::vector<std::string> played;
  };
  const std::vector<Case> cases = {
      {"on", true, false, false, {"audio-volume-change", "device-added"}},
      {"effects off", false, false, false, {}},
      {"screen locked", true, true, false, {}},
      {"screens asleep", true, false, true, {}},
  };
  for (const Case& c : cases) {
    ModelFixture fixture(nlohmann::json{{"soundEffects", c.effects}});
    AppModel& model = fixture.model();
    model.gate().setScreenLocked(c.locked);
    model.gate().setScreensAsleep(c.asleep);
    model.stripPickedUp();
    model.stripDropped();
    EXPECT_EQ(fixture.sounds->played, c.played) << c.name;
  }
}

TEST(AppModelStrip, WithEffectsOffTheDropIsSilentWhileTheDoneChimePlays) {
  ModelFixture fixture(nlohmann::json{{"soundEffects", false}});
  AppModel& model = fixture.model();
  model.stripDropped();
  Friend finished;
  finished.id = "a";
  // Uses the same model as the drop, which shows that the setting silenced only the effect while
  // sounds could still be played.
  model.store().onStateChange(finished, CorvelState::working(), CorvelState::done());
  EXPECT_EQ(fixture.sounds->played, std::vector<std::string>{"complete"});
}

TEST(AppModelStrip, TheLegendOpensWithTheCorvelWindowUnlessTheWelcomeIsOpen) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  // Set before either call, so a window could be made both times; its absence while the welcome is
  // open means that the legend did not ask for it.
  fixture.appWindows().makers.corvel = [](AppModel&) { return std::make_unique<QLabel>("corvel"); };
  model.setWelcomeOpen(true);
  model.openLegend();
  EXPECT_FALSE(model.showLegend());
  EXPECT_EQ(fixture.appWindows().corvel(), nullptr);

  // The earlier request is not remembered: the legend has to be asked for again once the welcome
  // is closed.
  model.setWelcomeOpen(false);
  model.openLegend();
  EXPECT_TRUE(model.showLegend());
  ASSERT_NE(fixture.appWindows().corvel(), nullptr);
  EXPECT_TRUE(fixture.appWindows().corvel()->isVisible());
}

}  // namespace
