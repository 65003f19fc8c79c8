/*
 * Checks what the arrow keys and Return do in the window, for both looks. KeyedWindow sends each
 * key to the window and counts those that still arrive at the content, so a test can tell a key
 * the window took from one it let through. Arrow tests then compare the model's selection, and the
 * Return test compares the set of actions in flight. One test calls CorvelKeys::moveTarget
 * directly, with hand-made friends and seats.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "Corvel/FriendDetail.h"
#include "CorvelWindowFixture.h"
#include "EventCount.h"
#include "Windows/CorvelKeys.h"

namespace {

using Direction = CorvelMap::Direction;
constexpr std::array directions{Direction::left, Direction::right, Direction::up, Direction::down};

Qt::Key keyOf(Direction direction) {
  switch (direction) {
    case Direction::left:
      return Qt::Key_Left;
    case Direction::right:
      return Qt::Key_Right;
    case Direction::up:
      return Qt::Key_Up;
    case Direction::down:
      return Qt::Key_Down;
  }
  return Qt::Key_unknown;
}

// The window shown with the focus in its content, counting the keys that reach the focus, which
// are the ones the window left to the default handling.
struct KeyedWindow {
  // The counter is installed after the window is shown, on the content that holds the focus. It
  // sees a key press when the window has not taken it first.
  explicit KeyedWindow(AppTheme theme) : window(nlohmann::json{{"theme", toString(theme)}}) {
    EXPECT_TRUE(window.show());
    window.content->installEventFilter(&passed);
    settleWidgets();
  }

  // True when the key reached the focus.
  bool press(Qt::Key key) {
    // The count runs on over the life of the window, so a single press is judged by the
    // difference.
    const int before = passed.count;
    window.press(key);
    return passed.count > before;
  }

  std::optional<std::string> selection() { return window.model().selection(); }
  const std::vector<Friend>& friends() { return window.model().store().friends.value(); }

  CorvelWindowFixture window;
  // Declared after the window, so it is destroyed first; Qt drops a destroyed filter from the
  // objects it was watching.
  EventCount passed{QEvent::KeyPress};
};

// With nothing selected, Down starts at the first row and Up at the last. At the end the selection
// stays but the key is still taken: Down on sample-deep, the last of eleven, gives index 10 again.
// A selected past friend is on no live row, so Down starts at 0. Left and Right pass on.
TEST(CorvelWindowKeys, ThePlainLookStepsThroughTheBoardsRowsUpAndDownOnly) {
  struct Case {
    std::optional<std::string> from;
    Qt::Key key;
    std::optional<int> selects;  // index in the store's friends; none: the key passes on
  };
  // The window and its clock do not exist yet, so a fixed instant is used; the sample's id must
  // not depend on the time.
  const std::string past = SampleCorvel::pastFriends(Instant{1'700'000'000}, true).front().id;
  const std::vector<Case> cases = {
      {std::nullopt, Qt::Key_Down, 0},
      {std::nullopt, Qt::Key_Up, 10},
      {"sample-approval", Qt::Key_Down, 1},
      {"sample-approval", Qt::Key_Up, 0},
      {"sample-deep", Qt::Key_Down, 10},
      {std::nullopt, Qt::Key_Left, std::nullopt},
      {"sample-approval", Qt::Key_Right, std::nullopt},
      {past, Qt::Key_Down, 0},
  };
  KeyedWindow keyed(AppTheme::serious);
  // Shown, the content takes the focus, so the keys work without a click.
  EXPECT_EQ(keyed.window.frame->focusWidget(), keyed.window.content);
  ASSERT_EQ(keyed.friends().size(), 11u);
  ASSERT_EQ(keyed.friends().back().id, "sample-deep");
  for (const Case& c : cases) {
    // Each case sets its own starting point, so none depends on where the one before ended.
    keyed.window.model().setSelection(c.from);
    const bool passedOn = keyed.press(c.key);
    EXPECT_EQ(passedOn, !c.selects) << c.from.value_or("none") << " " << c.key;
    // When the key passes on, the selection must be left exactly as it was.
    const std::optional<std::string> expected =
        c.selects ? std::optional(keyed.friends()[static_cast<std::size_t>(*c.selects)].id)
                  : c.from;
    EXPECT_EQ(keyed.selection(), expected) << c.from.value_or("none") << " " << c.key;
  }
}

TEST(CorvelWindowKeys, WithoutFriendsEveryArrowPassesOn) {
  for (const AppTheme theme : {AppTheme::serious, AppTheme::dessert}) {
    KeyedWindow keyed(theme);
    // Emptying the store leaves no friend to move to, so the window must not swallow the arrow in
    // either look.
    keyed.window.model().store().showSample({}, {});
    settleWidgets();
    for (const Direction direction : directions) {
      EXPECT_TRUE(keyed.press(keyOf(direction))) << toString(theme);
      EXPECT_EQ(keyed.selection(), std::nullopt);
    }
  }
}

TEST(CorvelWindowKeys, TheDessertLookStartsAtTheFirstSeatAndStaysWhereNobodyStandsAhead) {
  KeyedWindow keyed(AppTheme::dessert);
  const std::vector<std::string> order = CorvelMap::ordered(keyed.window.model().seats);
  ASSERT_EQ(order.size(), 11u);
  for (const Direction direction : directions) {
    // Cleared for each direction, because a selection left from the last press would make the next
    // one a step, not a start.
    keyed.window.model().setSelection(std::nullopt);
    EXPECT_FALSE(keyed.press(keyOf(direction)));
    EXPECT_EQ(keyed.selection(), order.front());
  }
  // The dorm's second seat, in the last building's top row, has nobody to its right or above.
  ASSERT_EQ(keyed.window.model().seats.at("sample-deep"), (Seat{CorvelPlace::dorm, 1}));
  // The press is taken even though the selection stays, unlike an arrow in a window without
  // friends.
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up}) {
    keyed.window.model().setSelection("sample-deep");
    EXPECT_FALSE(keyed.press(key));
    EXPECT_EQ(keyed.selection(), "sample-deep");
  }
  keyed.window.model().setSelection("sample-deep");
  EXPECT_FALSE(keyed.press(Qt::Key_Left));
  EXPECT_EQ(keyed.selection(), "sample-asleep");
}

TEST(CorvelWindowKeys, TheDessertLookMovesOnlyAmongSeatedLiveFriends) {
  // Neither friend is selected or seated at first, so there is no target. Then a has no seat, and
  // the seat of gone belongs to no live friend, which leaves b as the answer in every direction.
  const std::vector<Friend> friends{Friend{.id = "a"}, Friend{.id = "b"}};
  for (const Direction direction : directions) {
    EXPECT_EQ(CorvelKeys::moveTarget(AppTheme::dessert, friends, std::nullopt, {}, direction),
              std::nullopt);
    // A seat left from a friend who has gone counts for nothing.
    const SeatMap seats{{"gone", Seat{CorvelPlace::workshop, 0}},
                        {"b", Seat{CorvelPlace::plaza, 3}}};
    EXPECT_EQ(CorvelKeys::moveTarget(AppTheme::dessert, friends, std::nullopt, seats, direction),
              "b");
  }
}

TEST(CorvelWindowKeys, ArrowsMoveTheSelectionWhereverTheFocusStandsInTheWindow) {
  KeyedWindow keyed(AppTheme::serious);
  keyed.window.model().setSelection("sample-approval");
  // The pane has to finish sliding in before its button is asked to take the focus.
  keyed.window.settlePane();
  QAbstractButton* button = keyed.window.content->pane()->primaryButton();
  ASSERT_NE(button, nullptr);
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  // Sent through the fixture and not through KeyedWindow::press, whose counter watches the content
  // while the focus is now on the button.
  keyed.window.press(Qt::Key_Down);
  EXPECT_EQ(keyed.selection(), keyed.friends()[1].id);
}

TEST(CorvelWindowKeys, ReturnEntersTheSelectedLiveFriendThatIsNotBusy) {
  KeyedWindow keyed(AppTheme::dessert);
  AppModel& model = keyed.window.model();
  const std::string past = SampleCorvel::pastFriends(keyed.window.base.now, true).front().id;
  // No selection, a past friend and an unknown id all leave Return with nobody to enter.
  for (const std::optional<std::string>& refused :
       {std::optional<std::string>(), std::optional(past), std::optional<std::string>("nobody")}) {
    model.setSelection(refused);
    EXPECT_TRUE(keyed.press(Qt::Key_Return)) << refused.value_or("none");
    // Settling first gives an action that starts late the chance to show up in inFlight.
    settleWidgets();
    EXPECT_TRUE(model.inFlight().empty()) << refused.value_or("none");
  }
  // A friend who is waking counts as busy, although no action of the model is in flight.
  model.store().waking.set({"sample-asleep"});
  model.setSelection("sample-asleep");
  EXPECT_TRUE(keyed.press(Qt::Key_Return));
  settleWidgets();
  EXPECT_TRUE(model.inFlight().empty());

  model.setSelection("sample-done-1");
  EXPECT_FALSE(keyed.press(Qt::Key_Return));
  settleWidgets();
  EXPECT_EQ(model.inFlight(), std::set<std::string>{"sample-done-1"});
  // Its action under way, the friend is busy and Return passes on.
  EXPECT_TRUE(keyed.press(Qt::Key_Enter));
  // The action stays in flight until the executor is drained, which is what kept the friend busy
  // above. Its outcome is recorded as a failure after that.
  keyed.window.base.executor.drain();
  EXPECT_TRUE(model.failure("sample-done-1")) << "the sample is in no registry";
}

}  // namespace
