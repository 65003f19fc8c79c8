/*
 * Checks how the model's selection, its held selection and the holding flag act on one another,
 * and how a selected id is turned into a friend. Assigning a selection drops the held one unless
 * holding is on, and revealing a friend sets both and brings up the window.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "ModelFixture.h"
#include "SignalCount.h"

namespace {

Friend friendNamed(const std::string& id, const std::string& name) {
  Friend one;
  one.id = id;
  one.name = name;
  return one;
}

TEST(AppModelSelection, EveryAssignmentClearsTheHeldSelection) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.setSelection("a");
  model.setHeldSelection("a");
  SignalCount selections(&model, &AppModel::selectionChanged);
  SignalCount holds(&model, &AppModel::heldSelectionChanged);
  // Assigns the value already selected: nothing is signalled for the selection, yet the hold must
  // still go.
  model.setSelection("a");
  EXPECT_EQ(model.selection(), "a");
  EXPECT_EQ(model.heldSelection(), std::nullopt);
  EXPECT_EQ(selections.count(), 0);
  EXPECT_EQ(holds.count(), 1);
}

TEST(AppModelSelection, WhileHoldingTheHeldSelectionStays) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.setHeldSelection("a");
  model.setHolding(true);
  model.setSelection("b");
  EXPECT_EQ(model.heldSelection(), "a");
  model.setHolding(false);
  model.setSelection("b");
  EXPECT_EQ(model.heldSelection(), std::nullopt);
}

TEST(AppModelSelection, RevealSelectsHoldsAndShowsTheCorvelWindow) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  fixture.appWindows().makers.corvel = [](AppModel&) { return std::make_unique<QLabel>("corvel"); };
  model.setSelection("b");
  model.reveal("a");
  // The second call finds "a" already selected and held, and must not lose the hold by assigning
  // the same selection again.
  model.reveal("a");
  EXPECT_EQ(model.selection(), "a");
  EXPECT_EQ(model.heldSelection(), "a");
  ASSERT_NE(fixture.appWindows().corvel(), nullptr);
  EXPECT_TRUE(fixture.appWindows().corvel()->isVisible());
  EXPECT_FALSE(model.holding());

  // Revealing left holding off, so an ordinary selection ends the hold.
  model.setSelection("b");
  EXPECT_EQ(model.heldSelection(), std::nullopt);
}

TEST(AppModelSelection, TheSelectedFriendIsAFriendFirstThenAPastOne) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  // "a" is in both lists under different names, so the name found tells which list was searched
  // first.
  model.store().friends.set({friendNamed("a", "now"), friendNamed("b", "here")});
  model.store().pastFriends.set({friendNamed("a", "before"), friendNamed("c", "gone")});
  EXPECT_EQ(model.selectedFriend(), std::nullopt);
  model.setSelection("a");
  EXPECT_EQ(model.selectedFriend()->name, "now");
  model.setSelection("c");
  EXPECT_EQ(model.selectedFriend()->name, "gone");
  model.setSelection("d");
  EXPECT_EQ(model.selectedFriend(), std::nullopt);
}

}  // namespace
