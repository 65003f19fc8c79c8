/*
 * Follows the selection through refreshes of the store, clicks, and a change of look, and checks
 * that the detail pane agrees with it. Tests change the model or click a widget, then usually call
 * settlePane so the sliding pane reaches its end before they look. The pane exists while it slides
 * out and is gone once that has finished, so pointers to it are good up to that point.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "Corvel/BoardRow.h"
#include "Corvel/CorvelMapView.h"
#include "Corvel/FriendDetail.h"
#include "Corvel/SessionBoard.h"
#include "Corvel/SessionBoardContent.h"
#include "CorvelWindowFixture.h"
#include "Windows/CorvelMainArea.h"
#include "Windows/CorvelMapArea.h"

namespace {

// Builds a fresh list on each call; an id that matches nobody leaves the samples whole.
std::vector<Friend> samplesWithout(Instant now, const std::string& id) {
  std::vector<Friend> friends = SampleCorvel::friends(now, true);
  std::erase_if(friends, [&](const Friend& f) { return f.id == id; });
  return friends;
}

TEST(CorvelWindowSelection, ARefreshWithoutTheSelectedFriendClearsItUnlessItIsHeld) {
  struct Case {
    std::optional<std::string> held;
    bool kept;
  };
  // Being held protects the selection if the held id is the selected one: holding sample-other
  // does not save sample-new.
  for (const Case& c :
       {Case{std::nullopt, false}, Case{"sample-new", true}, Case{"sample-other", false}}) {
    // A new window for each case, since the refresh below changes both the store and the
    // selection.
    CorvelWindowFixture window;
    ASSERT_TRUE(window.show());
    AppModel& model = window.model();
    model.setSelection("sample-new");
    model.setHeldSelection(c.held);
    window.settlePane();
    ASSERT_NE(window.content->pane(), nullptr);
    // A refresh that keeps the friend keeps the selection.
    model.store().showSample(samplesWithout(window.base.now, "sample-done-1"),
                             SampleCorvel::pastFriends(window.base.now, true));
    EXPECT_EQ(model.selection(), "sample-new");

    // The friend is now among neither the live nor the past friends, which is what puts the
    // selection in question.
    model.store().showSample(samplesWithout(window.base.now, "sample-new"),
                             SampleCorvel::pastFriends(window.base.now, true));
    window.settlePane();
    EXPECT_EQ(model.selection(), c.kept ? std::optional<std::string>("sample-new") : std::nullopt)
        << c.held.value_or("none");
    // Either way the pane has nobody to show.
    EXPECT_EQ(window.content->pane(), nullptr) << c.held.value_or("none");
  }
}

TEST(CorvelWindowSelection, AFriendLetGoStaysSelectedAmongThePastFriends) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  AppModel& model = window.model();
  model.setSelection("sample-new");
  // Copied before showSample replaces the list it was found in.
  Friend letGo = *findFriend(model.store().friends.value(), "sample-new");
  letGo.hiddenAt = window.base.now;
  std::vector<Friend> past = SampleCorvel::pastFriends(window.base.now, true);
  past.insert(past.begin(), letGo);
  // One call moves the friend from the live list to the past list, so at no point is the friend
  // missing from both.
  model.store().showSample(samplesWithout(window.base.now, "sample-new"), past);
  window.settlePane();
  EXPECT_EQ(model.selection(), "sample-new");
  ASSERT_NE(window.content->pane(), nullptr);
  EXPECT_TRUE(window.content->pane()->past());
}

TEST(CorvelWindowSelection, ASelectionOfAFriendGoneBeforeTheWindowCameStaysWithoutAPane) {
  CorvelWindowFixture window;
  window.model().setSelection("gone");
  // A second window over the same model, made after the selection. No refresh follows, so the
  // unknown id is kept, but there is no friend to show a pane for.
  const CorvelWindow again(window.model());
  EXPECT_EQ(window.model().selection(), "gone");
  EXPECT_EQ(again.pane(), nullptr);
}

TEST(CorvelWindowSelection, TheSpringCarriesThePaneInAndAClickOnEmptySpaceSlidesItOut) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  window.model().setSelection(std::string(SampleCorvel::approvalID));
  PaneSlide& slide = window.content->paneSlide();
  // Selecting starts the spring at once, before any events are processed.
  ASSERT_EQ(slide.animation().state(), QAbstractAnimation::Running);
  FriendDetail* pane = window.content->pane();
  ASSERT_NE(pane, nullptr);
  for (const int ms : {0, 40, 90}) {
    // Setting the time by hand makes the positions depend on the spring alone and not on how fast
    // the test runs.
    slide.animation().setCurrentTime(ms);
    const double shown = PaneSlide::spring.value(ms / 1000.0);
    // The pane comes in from the right edge: with half of it shown, x is 1100 - 150 = 950. The
    // tolerance allows for whole-pixel positions.
    EXPECT_NEAR(pane->x(), 1100 - 300 * shown, 1.01) << ms;
    // The main area ends where the pane begins, at each step of the slide.
    EXPECT_EQ(window.content->mainArea()->width(), pane->x()) << ms;
  }
  window.settlePane();
  EXPECT_EQ(pane->x(), 800);

  // The backdrop's corner is nobody's.
  QTest::mouseClick(window.content->mainArea(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_EQ(window.model().selection(), std::nullopt);
  EXPECT_EQ(slide.target(), 0);
  // Partway out the pane still exists and stands between its resting place and the window's edge.
  slide.animation().setCurrentTime(60);
  EXPECT_GT(pane->x(), 800);
  EXPECT_LT(pane->x(), 1100);
  window.settlePane();
  EXPECT_EQ(window.content->pane(), nullptr);
  EXPECT_EQ(window.content->mainArea()->width(), 1100);
}

TEST(CorvelWindowSelection, ClicksOnFriendsSelectThemInsteadOfClearing) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  CorvelMapView& map = *window.content->mainArea()->mapArea()->map();
  // The box is in the map's own coordinates, so the click is sent to the map and not to the
  // window.
  const std::optional<QRectF> box = map.boxOf("sample-new");
  ASSERT_TRUE(box);
  QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, box->center().toPoint());
  EXPECT_EQ(window.model().selection(), "sample-new");

  CorvelWindowFixture plain(nlohmann::json{{"theme", "serious"}});
  ASSERT_TRUE(plain.show());
  BoardRow* row = plain.content->mainArea()->board()->content().row("sample-new");
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(30, row->height() / 2));
  EXPECT_EQ(plain.model().selection(), "sample-new");
}

TEST(CorvelWindowSelection, SwitchingTheLookSwapsMapAndBoardAndKeepsThePane) {
  CorvelWindowFixture window;
  ASSERT_TRUE(window.show());
  AppModel& model = window.model();
  model.setSelection(std::string(SampleCorvel::approvalID));
  window.settlePane();
  // Kept to compare later: the look may swap map and board, but the pane must stay the same
  // widget.
  FriendDetail* pane = window.content->pane();
  model.settings().setTheme(AppTheme::serious);
  window.settlePane();
  CorvelMainArea& main = *window.content->mainArea();
  EXPECT_EQ(main.mapArea(), nullptr);
  ASSERT_NE(main.board(), nullptr);
  EXPECT_EQ(main.board()->geometry(), QRect(0, 0, 800, 760));
  EXPECT_EQ(window.content->pane(), pane);
  EXPECT_EQ(pane->geometry(), QRect(800, 0, 300, 760));
  model.settings().setTheme(AppTheme::dessert);
  window.settlePane();
  // The same main area is used for both looks, which is why the reference taken before this second
  // switch can be read here.
  EXPECT_NE(main.mapArea(), nullptr);
  EXPECT_EQ(main.board(), nullptr);
  EXPECT_EQ(window.content->pane(), pane);
}

}  // namespace
