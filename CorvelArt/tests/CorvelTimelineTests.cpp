/*
 * The fixture drives a timeline through a clock and a scheduler that move only when a test moves
 * them, to check which art times get painted and how long each wake-up waits. start() paints at
 * once and, unless paused or frozen, arms the scheduler; step() then advances the clock by the
 * requested wait and fires, which paints and arms again. setEnvironment() may change that course
 * midway. The last two tests leave the fixture and use a real event loop and a second thread.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include "ManualScheduler.h"
#include "Motion/ArtTime.h"
#include "Motion/CorvelTimeline.h"
#include "Time/SystemClock.h"

namespace {

// 2001-01-01 plus `start` seconds, moved by hand.
class ManualClockTimeline : public ::testing::Test {
 protected:
  // Keeps a raw pointer before ownership moves into the timeline, so `scheduler` is usable only
  // while that timeline lives. Must run before start() or step().
  void make(ArtEnvironment environment) {
    auto owned = std::make_unique<ManualScheduler>();
    scheduler = owned.get();
    timeline = std::make_unique<CorvelTimeline>([this] { return now; }, std::move(environment),
                                                [this](double t) { painted.push_back(t); },
                                                std::move(owned));
  }
  // Moves the clock by the pending wake-up's wait and fires it.
  void step() {
    ASSERT_TRUE(scheduler->armed());
    // The clock moves before the wake-up fires, so the frame it paints reads the new time.
    now = now + scheduler->requests.back();
    scheduler->fire();
  }

  Instant now = Instant(ArtTime::secondsFrom1970To2001 + 1000);
  std::vector<double> painted;
  ManualScheduler* scheduler = nullptr;
  // Declared last and so destroyed first, while the clock and the list its callbacks use still
  // exist.
  std::unique_ptr<CorvelTimeline> timeline;
};

TEST_F(ManualClockTimeline, PerFrameHandsTheContentTheArtTimeEachFrame) {
  make({});
  timeline->start();
  step();
  step();
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[0], 1000);
  EXPECT_NEAR(painted[2], 1000 + 2.0 / 60, 1e-6);
  for (const double wait : scheduler->requests) EXPECT_NEAR(wait, 1.0 / 60, 1e-6);
  // A refresh rate that is zero, negative or NaN falls back to 60 per second.
  EXPECT_EQ(CorvelTimeline::frameInterval(0), 1.0 / 60);
  EXPECT_EQ(CorvelTimeline::frameInterval(-1), 1.0 / 60);
  EXPECT_EQ(CorvelTimeline::frameInterval(NAN), 1.0 / 60);
  EXPECT_EQ(CorvelTimeline::frameInterval(120), 1.0 / 120);
}

TEST_F(ManualClockTimeline, AMinimumIntervalIsNeverUndercut) {
  ArtEnvironment environment;
  environment.minimumFrameInterval = 1.0 / 30;
  make(environment);
  // The real screen may refresh faster; the minimum of 1/30 s has to win whatever its rate.
  timeline->setScreen(QGuiApplication::primaryScreen());
  timeline->start();
  for (int i = 0; i < 5; ++i) step();
  for (const double wait : scheduler->requests) EXPECT_GE(wait, 1.0 / 30 - 1e-12);
  for (std::size_t i = 1; i < painted.size(); ++i)
    EXPECT_GE(painted[i] - painted[i - 1], 1.0 / 30 - 1e-6);
}

TEST_F(ManualClockTimeline, CalmFollowsItsSchedule) {
  ArtEnvironment environment;
  environment.calmMotion = true;
  make(environment);
  // Art time 3.78. The first wait of 0.084 is 0.02 * 4.2 and ends at 3.864, or 0.92 * 4.2; from
  // there the schedule asks for 0.05.
  now = Instant(ArtTime::secondsFrom1970To2001 + 0.9 * 4.2);
  timeline->start();
  step();
  step();
  ASSERT_EQ(scheduler->requests.size(), 3u);
  EXPECT_NEAR(scheduler->requests[0], 0.084, 1e-6);
  EXPECT_NEAR(scheduler->requests[1], 0.05, 1e-6);
}

TEST_F(ManualClockTimeline, PausingKeepsTheLastTimeAndStops) {
  make({});
  timeline->start();
  step();
  const double last = painted.back();
  ArtEnvironment paused;
  paused.paused = true;
  // Moved without firing, so a repaint at the clock's time would show up as a value 5 s later.
  now = now + 5;
  timeline->setEnvironment(paused);
  EXPECT_FALSE(scheduler->armed());
  EXPECT_EQ(painted.back(), last);
  EXPECT_EQ(timeline->t(), last);
  // Shown again while paused, it still shows that frame.
  timeline->stop();
  timeline->start();
  EXPECT_EQ(painted.back(), last);
  EXPECT_FALSE(scheduler->armed());
  // Going on, it runs from the clock's time.
  timeline->setEnvironment({});
  // 1000 plus the one step of 1/60 plus the 5 s that passed while paused: the gap is skipped, not
  // replayed.
  EXPECT_NEAR(painted.back(), 1005 + 1.0 / 60, 1e-6);
  EXPECT_TRUE(scheduler->armed());
}

TEST_F(ManualClockTimeline, StartingPausedShowsOneFrame) {
  ArtEnvironment environment;
  environment.paused = true;
  environment.calmMotion = true;
  make(environment);
  timeline->start();
  // There is no earlier frame to hold, so the clock's time is painted once.
  EXPECT_EQ(painted, (std::vector<double>{1000}));
  EXPECT_FALSE(scheduler->armed());
}

TEST_F(ManualClockTimeline, FrozenPaintsTheFrozenTimeWithNoTimer) {
  ArtEnvironment environment;
  environment.frozenTime = 1000.5;
  environment.paused = true;
  environment.calmMotion = true;
  environment.dragState = CorvelDragState(3, false);
  make(environment);
  timeline->start();
  EXPECT_EQ(painted, (std::vector<double>{1000.5}));
  EXPECT_FALSE(scheduler->armed());
  EXPECT_TRUE(scheduler->requests.empty());
}

TEST_F(ManualClockTimeline, ADragRunsACalmDrawingPerFrame) {
  ArtEnvironment environment;
  environment.calmMotion = true;
  make(environment);
  timeline->start();
  environment.dragState = CorvelDragState(ArtTime::at(now), false);
  timeline->setEnvironment(environment);
  // The drag outranks the calm schedule, and the change itself paints the second frame without
  // waiting for the pending wake-up.
  EXPECT_NEAR(scheduler->requests.back(), 1.0 / 60, 1e-6);
  EXPECT_EQ(painted.size(), 2u);
}

TEST_F(ManualClockTimeline, AnEqualEnvironmentChangesNothing) {
  ArtEnvironment environment;
  environment.calmMotion = true;
  make(environment);
  timeline->start();
  const auto requests = scheduler->requests;
  const auto frames = painted;
  timeline->setEnvironment(environment);
  EXPECT_EQ(scheduler->requests, requests);
  EXPECT_EQ(painted, frames);
  EXPECT_TRUE(scheduler->armed());
}

TEST_F(ManualClockTimeline, StoppedItNeitherPaintsNorWakes) {
  make({});
  timeline->start();
  timeline->stop();
  EXPECT_FALSE(scheduler->armed());
  ArtEnvironment paused;
  paused.paused = true;
  timeline->setEnvironment(paused);
  EXPECT_EQ(painted.size(), 1u);
  EXPECT_FALSE(timeline->isRunning());
}

TEST_F(ManualClockTimeline, AContentThatStopsTheTimelineWhilePaintingIsObeyed) {
  auto owned = std::make_unique<ManualScheduler>();
  scheduler = owned.get();
  timeline = std::make_unique<CorvelTimeline>([this] { return now; }, ArtEnvironment{},
                                              [this](double t) {
                                                painted.push_back(t);
                                                // This runs inside start(), so the timeline must
                                                // notice the stop after painting and not stay armed.
                                                timeline->stop();
                                              },
                                              std::move(owned));
  timeline->start();
  EXPECT_EQ(painted.size(), 1u);
  EXPECT_FALSE(scheduler->armed());
}

TEST(CorvelTimelineOnQtTimer, TicksOnItsOwn) {
  int ticks = 0;
  CorvelTimeline timeline([] { return SystemClock::now(); }, ArtEnvironment{},
                          [&ticks](double) { ++ticks; });
  timeline.start();
  QEventLoop loop;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // The time limit makes a timeline that never ticks fail the count below instead of hanging the
    // loop.
    if (ticks >= 4 || waited.elapsed() > 5000) loop.quit();
  });
  poll.start(5);
  loop.exec();
  EXPECT_GE(ticks, 4);
  timeline.stop();
}

TEST(CorvelTimelineDeathTest, RefusesToRunOffTheMainThread) {
  // The threadsafe style runs the test binary again for the child, which suits a statement that
  // starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(std::thread([] {
                 CorvelTimeline timeline([] { return Instant(); }, ArtEnvironment{}, [](double) {});
               }).join(),
               "off the main thread");
}

}  // namespace
