/*
 * Checks how ArtEnvironmentHolder combines its own entries with those a view was given, and how
 * the views below it follow along. A holder wraps content, and a view takes its settings from the
 * nearest holder above it. The tests place a CharacterWidget under a holder, move its clock by
 * hand, and look at the timeline's time, the scheduler's armed state and the rendered picture.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "Art/ArtEnvironmentFollower.h"
#include "Art/ArtEnvironmentHolder.h"
#include "Art/CharacterWidget.h"
#include "ManualScheduler.h"
#include "Motion/ArtTime.h"
#include "Platform/ReduceMotion.h"
#include "SignalCount.h"
#include "WidgetPictures.h"

namespace {

// A working pudding, whose every frame differs from the next, on a clock the test moves.
struct Character {
  double seconds = ArtTime::secondsFrom1970To2001 + 100;
  // The widget owns the scheduler and the parent owns the widget, so both pointers are borrowed
  // and valid only while the parent lives.
  ManualScheduler* scheduler;
  CharacterWidget* widget;

  explicit Character(QWidget* parent, ArtEnvironment given = {}) {
    auto owned = std::make_unique<ManualScheduler>();
    scheduler = owned.get();
    // The clock reads seconds through this object, so a Character must stay where it was built
    // while its widget may ask for the time.
    widget = new CharacterWidget(
        CharacterView({CharacterID::pudding, 2}, CorvelState::working(), 64), std::move(given),
        [this] { return Instant(seconds); }, std::move(owned), parent);
    widget->placeAt({20, 20});
  }

  const ArtEnvironment& environment() const { return widget->timeline().environment(); }

  QImage picture() const {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Drawing only the children leaves out the window background, so the picture holds just the
    // artwork on transparency.
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
  }
};

// A holder around an empty area, shown, with the character the test places in it.
struct Held {
  ArtEnvironmentHolder holder{std::make_unique<QWidget>()};

  Held() { holder.resize(200, 200); }
};

// Pause and reduced motion add up: either side can switch them on, and the holder can't switch off
// what the view was given. A frozen time is replaced instead: 9 from the holder wins over the
// view's 4, and 4 stays if the holder has none.
TEST(ArtEnvironmentHolder, ItsEntriesHoldWhatAViewWasGiven) {
  struct Case {
    std::string name;
    ArtEnvironment given;
    bool paused;
    std::optional<double> frozenTime;
    bool reduceMotion;
    ArtEnvironment expected;
  };
  ArtEnvironment calmAndFrozen{.calmMotion = true, .frozenTime = 4};
  ArtEnvironment pausedView{.paused = true};
  ArtEnvironment reducedView{.reduceMotion = true};
  const std::vector<Case> cases = {
      {"nothing set", {}, false, std::nullopt, false, {}},
      {"the holder pauses", {}, true, std::nullopt, false, {.paused = true}},
      {"a view paused by its host stays paused", pausedView, false, std::nullopt, false,
       pausedView},
      {"the holder's frozen time wins",
       calmAndFrozen,
       false,
       9,
       false,
       {.calmMotion = true, .frozenTime = 9}},
      {"the view's frozen time stays without one here", calmAndFrozen, false, std::nullopt, false,
       calmAndFrozen},
      {"the desktop's wish", {}, false, std::nullopt, true, {.reduceMotion = true}},
      {"a view's own wish stays", reducedView, false, std::nullopt, false, reducedView},
  };
  for (const Case& c : cases) {
    Held held;
    held.holder.setPaused(c.paused);
    held.holder.setFrozenTime(c.frozenTime);
    // The reader has no source of its own here; the test emits its signal to stand for a change on
    // the desktop.
    ReduceMotion reader(std::nullopt);
    held.holder.followReduceMotion(reader);
    if (c.reduceMotion) emit reader.changed(true);
    EXPECT_EQ(held.holder.applied(c.given), c.expected) << c.name;
  }
}

TEST(ArtEnvironmentHolder, AViewReadsTheNearestHolderAboveIt) {
  Held outer;
  auto* inner = new ArtEnvironmentHolder(std::make_unique<QWidget>(), &outer.holder);
  auto* row = new QWidget(inner);
  QWidget plain;
  EXPECT_EQ(ArtEnvironmentHolder::nearest(*row), inner);
  // The search starts above the given widget, so a holder finds the outer one and not itself.
  EXPECT_EQ(ArtEnvironmentHolder::nearest(*inner), &outer.holder);
  EXPECT_EQ(ArtEnvironmentHolder::nearest(outer.holder), nullptr);
  EXPECT_EQ(ArtEnvironmentHolder::nearest(plain), nullptr);
}

TEST(ArtEnvironmentHolder, APausedHolderWithAFrozenTimeHoldsOneFrameAndRunsNoTimer) {
  Held held;
  held.holder.setPaused(true);
  held.holder.setFrozenTime(2.5);
  Character character(&held.holder);
  held.holder.show();
  // The timeline counts as running even though it is held; what tells a still picture is that the
  // scheduler has no timer armed.
  ASSERT_TRUE(character.widget->timeline().isRunning());
  EXPECT_EQ(character.widget->timeline().t(), 2.5);
  EXPECT_FALSE(character.scheduler->armed());
  const QImage first = character.picture();
  keepWidgetPicture(first, "art-holder-frozen");

  // The clock moves and a repaint is requested, yet time and picture must stay, since the frozen
  // time overrides the clock.
  character.seconds += 0.4;
  character.widget->update();
  EXPECT_EQ(character.picture(), first);
  EXPECT_EQ(character.widget->timeline().t(), 2.5);
  EXPECT_FALSE(character.scheduler->armed());

  // Clearing the pause alone leaves the frozen frame; clearing the time too restarts it.
  const SignalCount changes(&held.holder, &ArtEnvironmentHolder::entriesChanged);
  held.holder.setPaused(false);
  EXPECT_FALSE(character.scheduler->armed());
  held.holder.setFrozenTime(std::nullopt);
  held.holder.setFrozenTime(std::nullopt);
  // Clearing the pause and clearing the time are one change each. The second clearing of the time
  // finds nothing to change and is not told.
  EXPECT_EQ(changes.count(), 2);
  EXPECT_TRUE(character.scheduler->armed());
  EXPECT_EQ(character.widget->timeline().t(), ArtTime::at(Instant(character.seconds)));
  EXPECT_NE(character.picture(), first);
}

// Without a frozen time, a pause holds the time of the last frame. On release the timeline jumps
// to the clock's present time and does not resume from where it stopped.
TEST(ArtEnvironmentHolder, APauseKeepsTheLastFrameUntilItIsCleared) {
  Held held;
  Character character(&held.holder);
  held.holder.show();
  ASSERT_TRUE(character.scheduler->armed());
  const auto before = character.widget->timeline().t();
  const QImage first = character.picture();

  held.holder.setPaused(true);
  EXPECT_TRUE(character.environment().paused);
  EXPECT_FALSE(character.scheduler->armed());
  // A new environment updates the timeline at once, still on the kept frame.
  character.seconds += 0.4;
  // The holder's pause is applied over the new environment too, so replacing it can't let the
  // clock through.
  character.widget->setEnvironment({.minimumFrameInterval = 0.1});
  EXPECT_EQ(character.widget->timeline().t(), before);
  EXPECT_EQ(character.picture(), first);

  held.holder.setPaused(false);
  EXPECT_FALSE(character.environment().paused);
  EXPECT_TRUE(character.scheduler->armed());
  EXPECT_EQ(character.widget->timeline().t(), ArtTime::at(Instant(character.seconds)));
  EXPECT_NE(character.picture(), first);
}

// The character is created while no holder is above it, so its lookup has to be repeated when it
// is shown and when its parent changes. Its own calmMotion survives each move.
TEST(ArtEnvironmentHolder, AViewBuiltBeforeItWasHeldFindsItsHolderWhenShownOrMoved) {
  auto row = std::make_unique<QWidget>();
  Character character(row.get(), {.calmMotion = true});
  EXPECT_FALSE(character.environment().paused);
  ArtEnvironmentHolder holder(std::move(row));
  holder.setPaused(true);
  holder.show();
  EXPECT_EQ(character.environment(), (ArtEnvironment{.paused = true, .calmMotion = true}));

  Held other;
  other.holder.setFrozenTime(3);
  character.widget->setParent(&other.holder);
  EXPECT_EQ(character.environment(), (ArtEnvironment{.calmMotion = true, .frozenTime = 3}));
  // The pause is released and set again because setting an equal value would tell no one. The
  // former holder must no longer reach the moved character.
  holder.setPaused(false);
  holder.setPaused(true);
  EXPECT_FALSE(character.environment().paused);
}

// This entry is kept apart from the ones that applied() merges: it signals a change once, but
// leaves a view's environment as it was.
TEST(ArtEnvironmentHolder, TheBoardIsLiveUnlessARenderAsksForItOffScreen) {
  Held held;
  EXPECT_FALSE(held.holder.boardOffscreen());
  const SignalCount changes(&held.holder, &ArtEnvironmentHolder::entriesChanged);
  held.holder.setBoardOffscreen(true);
  held.holder.setBoardOffscreen(true);
  EXPECT_TRUE(held.holder.boardOffscreen());
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(held.holder.applied({}), ArtEnvironment{}) << "no drawing's entry changes";
}

TEST(ArtEnvironmentHolder, FollowsTheDesktopsWishForLessMotion) {
  Held held;
  ReduceMotion reader(std::nullopt);
  held.holder.followReduceMotion(reader);
  // The character is added after the holder began to follow the reader, and still receives the
  // later change while keeping its own calmMotion.
  Character character(&held.holder, {.calmMotion = true});
  EXPECT_FALSE(character.environment().reduceMotion);
  emit reader.changed(true);
  EXPECT_TRUE(held.holder.reduceMotion());
  EXPECT_EQ(character.environment(), (ArtEnvironment{.calmMotion = true, .reduceMotion = true}));
  emit reader.changed(false);
  EXPECT_FALSE(character.environment().reduceMotion);
}

TEST(ArtEnvironmentHolder, TellsItsFollowersWhenItRendersOffScreen) {
  auto content = std::make_unique<QWidget>();
  QWidget* view = content.get();
  ArtEnvironmentHolder holder(std::move(content));
  int changes = 0;
  ArtEnvironmentFollower follower(*view, [&] { ++changes; });
  EXPECT_FALSE(follower.offscreenRender());
  // Calls made while the follower was set up are left out by counting from here.
  const int before = changes;
  holder.setOffscreenRender(true);
  EXPECT_TRUE(follower.offscreenRender());
  EXPECT_EQ(changes, before + 1);
  holder.setOffscreenRender(true);
  EXPECT_EQ(changes, before + 1) << "only changes are told";
  // With no holder above it, a view counts as drawn on screen.
  QWidget alone;
  EXPECT_FALSE(ArtEnvironmentFollower(alone, [] {}).offscreenRender());
}

}  // namespace
