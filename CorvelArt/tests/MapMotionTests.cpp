/*
 * Checks the map's moving overlay from the bottom up: first the functions that turn an art time
 * and a busy level into positions and opacities, then the pictures and the timeline that rest on
 * them. The picture tests paint the overlay at one given time and read single pixels, so the
 * numbers from the first tests return as expected colours, such as the halo's 0.36 at time zero.
 * The last tests settle when the timeline runs, first by its mode alone, then by driving it with a
 * scheduler that is fired by hand.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ManualScheduler.h"
#include "Map/MapMotion.h"
#include "MapImages.h"
#include "Motion/ArtTime.h"
#include "Motion/CorvelTimeline.h"

namespace {

// The expected colours are spelled out here, so a colour changed in the painter fails a test until
// it is changed here too.
constexpr std::uint32_t ink = 0x3B2A33;
constexpr std::uint32_t lit = 0xFFE27A;
constexpr std::uint32_t heat = 0xFF9650;
constexpr std::uint32_t glow = 0xFFE9A8;
// Building-local points to the map's, in the workshop, plaza and dorm.
constexpr QPointF workshop(8, 18);
constexpr QPointF plaza(266, 18);
constexpr QPointF dorm(524, 18);

TEST(MapMotion, PhasesRiseAndFallOverTheirPeriodsAlsoBeforeTheTimeBase) {
  struct Case {
    double t, pulse, heatWave;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 0},
                                         {1.2, 1, 0.5 * (1 - std::cos(2 * M_PI * 1.2 / 3.2))},
                                         {2.4, 0, 0.5 * (1 - std::cos(2 * M_PI * 2.4 / 3.2))},
                                         {1.6, 0.5 * (1 - std::cos(2 * M_PI * 1.6 / 2.4)), 1},
                                         {-1.2, 1, 0.5 * (1 - std::cos(2 * M_PI * 1.2 / 3.2))},
                                         {3.6, 1, 0.5 * (1 - std::cos(M_PI / 4))}}) {
    EXPECT_NEAR(MapMotion::pulse(c.t), c.pulse, 1e-9) << c.t;
    EXPECT_NEAR(MapMotion::heatWave(c.t), c.heatWave, 1e-9) << c.t;
  }
  // Wrapping keeps a phase in 0 up to 1 for negative input too, where a plain fmod would leave
  // -0.25 as it is.
  EXPECT_DOUBLE_EQ(MapMotion::wrap(-0.25), 0.75);
  EXPECT_DOUBLE_EQ(MapMotion::wrap(0.25), 0.25);
  EXPECT_DOUBLE_EQ(MapMotion::wrap(0), 0);
}

// Level 0 must give zero strengths and no papers, which is what leaves a calm workshop empty in
// the picture tests; the meter has a colour at each level.
TEST(MapMotion, TablesByBusyLevel) {
  struct Case {
    int busy;
    double heat;
    int papers;
    double halo;
    std::uint32_t meter;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 0, 0, 0x8FD18F}, {1, 0.12, 4, 0.35, 0xFFB347}, {2, 0.26, 9, 0.6, 0xFF6B6B}}) {
    EXPECT_DOUBLE_EQ(MapMotion::heatStrength(c.busy), c.heat);
    EXPECT_EQ(MapMotion::paperCandidates(c.busy), c.papers);
    EXPECT_DOUBLE_EQ(MapMotion::haloStrength(c.busy), c.halo);
    EXPECT_EQ(MapMotion::meterColour(c.busy), c.meter);
  }
}

TEST(MapMotion, AtTimeZeroAtTheBusiestLevel) {
  const MapMotion::Sheet first = MapMotion::floatingSheet(0, 0);
  EXPECT_EQ(first, (MapMotion::Sheet{14, 120, 0, 0}));
  const MapMotion::Sheet second = MapMotion::floatingSheet(1, 0);
  // Sheet 1 lags by 0.37 s, so at time zero it is still in the cycle before, at 1 - 0.37 / 2.8 =
  // 0.868 of it. Travel and turn follow the square, 0.753, which puts it at about x 80.6, y 164.3
  // and 37.7 degrees. Opacity falls linearly over the last 85 %: 0.132 / 0.85 = 0.155.
  const double h = 1 - 0.37 / 2.8;
  EXPECT_NEAR(second.opacity, 0.155, 0.001);
  EXPECT_NEAR(second.x, 67 + 18 * h * h, 1e-9);
  EXPECT_NEAR(second.y, 217 - 70 * h * h, 1e-9);
  EXPECT_NEAR(second.turn, 50 * h * h, 1e-9);
  // The halo is its level's strength times 0.6 at rest and 1.1 at the pulse's peak: 0.6 * 0.6 =
  // 0.36 here, 0.66 at 1.2 s. The heat is its strength times 0.35 up to 0.8: 0.26 * 0.35 = 0.091
  // here, 0.208 at 1.6 s.
  EXPECT_NEAR(MapMotion::haloOpacity(2, 0), 0.36, 1e-9);
  EXPECT_NEAR(MapMotion::heatOpacity(2, 0), 0.091, 1e-9);
  EXPECT_EQ(MapMotion::steam(0), (MapMotion::Steam{0, 0.9}));
  EXPECT_DOUBLE_EQ(MapMotion::jetLift(0), 0);
  EXPECT_NEAR(MapMotion::dormGlowOpacity(0), 0.21, 1e-9);
}

TEST(MapMotion, EachPieceOverItsCycle) {
  // A sheet fades in over the first 15 % of its 2.8 s, then out while it rises 70 points.
  EXPECT_NEAR(MapMotion::floatingSheet(0, 0.15 * 2.8 / 2).opacity, 0.5, 1e-9);
  EXPECT_NEAR(MapMotion::floatingSheet(0, 0.15 * 2.8).opacity, 1, 1e-9);
  // Just before the cycle ends the sheet is nearly clear, with a squared progress of 0.999 * 0.999
  // = 0.998001. The jump back to the start at 2.8 s therefore goes unseen.
  const MapMotion::Sheet late = MapMotion::floatingSheet(0, 0.999 * 2.8);
  EXPECT_NEAR(late.opacity, 0.001 / 0.85, 1e-9);
  EXPECT_NEAR(late.y, 120 - 70 * 0.998001, 1e-9);
  EXPECT_NEAR(late.x, 14 + 18 * 0.998001, 1e-9);
  EXPECT_EQ(MapMotion::floatingSheet(0, 2.8), (MapMotion::Sheet{14, 120, 0, 0}));
  // Sheet k runs 0.37 k seconds behind sheet 0.
  const MapMotion::Sheet behind = MapMotion::floatingSheet(3, 1 + 3 * 0.37);
  const MapMotion::Sheet ahead = MapMotion::floatingSheet(0, 1);
  EXPECT_NEAR(behind.opacity, ahead.opacity, 1e-9);
  EXPECT_NEAR(behind.turn, ahead.turn, 1e-9);
  // Each sheet has its own starting height, so only the distance risen can be compared between two
  // sheets.
  EXPECT_NEAR(behind.y - MapMotion::sheetStart(3).y, ahead.y - 120, 1e-9);

  // Still sheets stay at their starting points with one opacity for all and a fixed turn each,
  // without any time as input.
  EXPECT_EQ(MapMotion::stillSheet(0), (MapMotion::Sheet{14, 120, -20, 0.8}));
  EXPECT_EQ(MapMotion::stillSheet(1), (MapMotion::Sheet{67, 217, 3, 0.8}));
  EXPECT_EQ(MapMotion::stillSheet(3), (MapMotion::Sheet{173, 151, -1, 0.8}));

  EXPECT_NEAR(MapMotion::haloOpacity(2, 1.2), 0.66, 1e-9);
  EXPECT_NEAR(MapMotion::haloOpacity(1, 0), 0.21, 1e-9);
  EXPECT_DOUBLE_EQ(MapMotion::haloOpacity(0, 1.2), 0);
  EXPECT_NEAR(MapMotion::heatOpacity(1, 1.6), 0.096, 1e-9);
  EXPECT_NEAR(MapMotion::heatOpacity(2, 1.6), 0.208, 1e-9);
  // Steam repeats every 1.4 s, rising 8 points while it fades from 0.9 to nothing. At -0.35 s it
  // is three quarters through the cycle before: lift 8 * 0.75 = 6, opacity 0.9 * 0.25 = 0.225.
  const MapMotion::Steam rising = MapMotion::steam(0.7);
  EXPECT_NEAR(rising.lift, 4, 1e-9);
  EXPECT_NEAR(rising.opacity, 0.45, 1e-9);
  const MapMotion::Steam early = MapMotion::steam(-0.35);
  EXPECT_NEAR(early.lift, 6, 1e-9);
  EXPECT_NEAR(early.opacity, 0.225, 1e-9);
  EXPECT_NEAR(MapMotion::jetLift(1.2), 2, 1e-9);
  EXPECT_NEAR(MapMotion::dormGlowOpacity(1.2), 0.48, 1e-9);
}

// Two limits meet here: the busy level offers the first 0, 4 or 9 sheets, and the height then
// drops those that do not fit. With two rows sheets 0, 3 and 6 fit, and level 1 offers only 0 to 3
// of them, which leaves 0 and 3. From five rows on, more height adds nothing.
TEST(MapPapers, ShowOnlyTheSheetsTheBuildingIsTallEnoughFor) {
  struct Case {
    int rows;
    int busy;
    std::vector<int> shown;
  };
  for (const Case& c : std::vector<Case>{{1, 2, {}},
                                         {2, 2, {0, 3, 6}},
                                         {3, 2, {0, 1, 3, 4, 6}},
                                         {4, 2, {0, 1, 2, 3, 4, 6, 7}},
                                         {5, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                         {9, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                         {5, 1, {0, 1, 2, 3}},
                                         {2, 1, {0, 3}},
                                         {5, 0, {}}})
    EXPECT_EQ(mapPainter(c.rows, c.busy).papers(), c.shown) << c.rows << " " << c.busy;
}

TEST(MapPapers, PaintASheetWithItsTwoLinesAtItsOpacity) {
  const QImage image = paintedAlone(
      40, 40,
      [](QPainter& p) {
        mapPainter(1).paperSheet(p, {10, 10, 0, 0.5});
      },
      2);
  // Its middle between the lines, a line, its outline.
  const QColor paper = rgb(0xFFFFFF, 0.5);
  // The opacity applies to each part as it is painted, not to the finished sheet, so a line or the
  // inner half of the outline mixes with the paper below it. The outline's outer half, read at y
  // 9.6, lies on nothing and shows the ink alone.
  EXPECT_TRUE(near(pixel(image, 14.5, 15.5), paper, 2));
  EXPECT_TRUE(near(pixel(image, 14.5, 13.6), over(paper, rgb(0x99AAAA, 0.5)), 2));
  EXPECT_TRUE(near(pixel(image, 10, 15.5), over(paper, rgb(ink, 0.5)), 2));
  EXPECT_EQ(pixel(image, 21, 15.5).alpha(), 0);
  EXPECT_TRUE(near(pixel(image, 14.5, 9.6), rgb(ink, 0.5), 2));
  // Turned about its middle: a quarter turn stands it 11 wide and 9 high.
  const QImage turned = paintedAlone(
      40, 40,
      [](QPainter& p) {
        mapPainter(1).paperSheet(p, {10, 10, 90, 1});
      },
      2);
  // The sheet's middle is (14.5, 15.5). Turned, it spans x 9 to 20 and y 11 to 20, so 10.2 is now
  // paper and y 9.6 is clear. A line shows 1.9 left of the middle, as one showed 1.9 above it
  // before.
  EXPECT_TRUE(near(pixel(turned, 10.2, 15.5), rgb(0xFFFFFF), 2));
  EXPECT_TRUE(near(pixel(turned, 12.6, 15.5), rgb(0x99AAAA), 2));
  EXPECT_EQ(pixel(turned, 14.5, 9.6).alpha(), 0);
}

// Rows below 1 become 1 and the busy level is held to 0 to 2. The overlay must agree with the map
// on this, or its size and lamps would not fit the map under it.
TEST(CorvelMapEffects, KeepsTheSameClampsAsTheMap) {
  EXPECT_EQ(CorvelMapEffects(0, -3), CorvelMapEffects(1, 0));
  EXPECT_EQ(CorvelMapEffects(-4, 7), CorvelMapEffects(1, 2));
  EXPECT_EQ(CorvelMapEffects(5, 1).rows(), 5);
  EXPECT_EQ(CorvelMapEffects(5, 1).busyLevel(), 1);
  EXPECT_EQ(CorvelMapEffects(5, 1).size(), QSizeF(778, 487));
}

TEST(CorvelMapEffects, PaintsTheBusiestWorkshopAtTimeZero) {
  const QImage image = painted(CorvelMapEffects(5, 2), 0, 2);
  ASSERT_TRUE(keepPicture(image, "map-effects-busy-t0"));
  // Reads premultiplied values because the effects are faint: at 0.091 opacity alpha is about 23
  // of 255, so one step of rounding in a stored channel becomes about 11 steps in the straight
  // colour, far over the tolerance of 1.
  const auto at = [&](QPointF building, double x, double y) {
    return premultipliedPixel(image, building.x() + x, building.y() + y);
  };
  // The first sheet is at its start and clear; no heat reaches it.
  EXPECT_EQ(at(workshop, 18.5, 125.5).alpha(), 0);
  // The halos beside the lit shades.
  EXPECT_TRUE(near(at(workshop, 80, 24), premultiplied(rgb(lit, 0.36)), 1));
  EXPECT_TRUE(near(at(workshop, 168, 24), premultiplied(rgb(lit, 0.36)), 1));
  EXPECT_TRUE(near(at(workshop, 72, 16), rgb(lit), 1));
  // The heat's middle, low in the workshop.
  EXPECT_TRUE(near(at(workshop, 123, 60 + 0.6 * 355), premultiplied(rgb(heat, 0.091)), 1));
  // The steam at its lowest.
  EXPECT_TRUE(near(at(workshop, 233.1, 23.6), premultiplied(rgb(0xFFFFFF, 0.9)), 2));
  // The jet at rest, and the dorm glows at their faintest over every row's lamps.
  EXPECT_TRUE(near(at(plaza, 108.1, 32.1), rgb(0x6FB8F0), 1));
  for (int row = 0; row < 5; ++row)
    for (const double x : {63.0, 124.0, 185.0})
      EXPECT_TRUE(near(at(dorm, x, 89 + 71 * row), premultiplied(rgb(glow, 0.21)), 1))
          << row << " " << x;
  // One row below the last there is no lamp, so the glows follow the row count.
  EXPECT_EQ(at(dorm, 63, 89 + 71 * 5).alpha(), 0);
}

TEST(CorvelMapEffects, PaintsNothingOfTheWorkshopWhenItIsCalm) {
  // These are the places where the busiest workshop shows its shades, heat, steam and first sheet,
  // read at several times so that a moment when a piece happens to be clear cannot pass for calm.
  for (const double t : {0.0, 0.7, 1000.5}) {
    const QImage image = painted(CorvelMapEffects(5, 0), t);
    for (const QPointF point : {QPointF(80, 24), QPointF(72, 16), QPointF(123, 273),
                                QPointF(233, 23.5), QPointF(18.5, 125.5)})
      EXPECT_EQ(pixel(image, workshop.x() + point.x(), workshop.y() + point.y()).alpha(), 0) << t;
  }
  // The plaza and the dorm move all the same.
  const QImage lifted = painted(CorvelMapEffects(1, 0), 1.2, 2);
  // At 1.2 s the pulse peaks: the jet stands 2 points higher, at 30.1 instead of 32.1, and the
  // glow is at its strongest.
  EXPECT_TRUE(near(pixel(lifted, plaza.x() + 108.1, plaza.y() + 30.1), rgb(0x6FB8F0), 1));
  EXPECT_TRUE(near(premultipliedPixel(lifted, dorm.x() + 63, dorm.y() + 89),
                   premultiplied(rgb(glow, 0.48)), 1));
}

TEST(CorvelMapEffects, KeepsEverythingInsideItsBuilding) {
  // The sheets drifting right pass the workshop's right wall, and the heat's square reaches far
  // beyond the body: the body's clip cuts both.
  for (const double t : {0.0, 0.6, 1.3, 2.1}) {
    // The four times are spread over the sheets' 2.8 s cycle. Columns 4 and 255 run just outside
    // the workshop's walls, rows 17 and 433 just above and below the bodies.
    const QImage image = painted(CorvelMapEffects(5, 2), t);
    for (int y = 0; y < 487; ++y) {
      EXPECT_EQ(pixel(image, 255, y).alpha(), 0) << t << " " << y;
      EXPECT_EQ(pixel(image, 4, y).alpha(), 0) << t << " " << y;
    }
    for (int x = 0; x < 778; ++x) {
      EXPECT_EQ(pixel(image, x, 17).alpha(), 0) << t << " " << x;
      EXPECT_EQ(pixel(image, x, 18 + 415).alpha(), 0) << t << " " << x;
    }
  }
}

// A frozen time wins over everything, then a calm workshop stands at time zero even when paused,
// and only a busy one runs per frame and passes the pause on.
TEST(CorvelMapEffects, RunsItsTimelineOnlyWhileTheWorkshopMovesAndNothingHoldsIt) {
  struct Case {
    int busy;
    bool paused;
    std::optional<double> frozen;
    TimelineMode mode;
  };
  const std::vector<Case> cases{
      {2, false, std::nullopt, TimelineMode::perFrame(0.05, false)},
      {1, true, std::nullopt, TimelineMode::perFrame(0.05, true)},
      {0, false, std::nullopt, TimelineMode::frozen(0)},
      {0, true, std::nullopt, TimelineMode::frozen(0)},
      {2, false, 1000.5, TimelineMode::frozen(1000.5)},
      {0, false, 1000.5, TimelineMode::frozen(1000.5)},
  };
  for (const Case& c : cases) {
    ArtEnvironment host;
    host.paused = c.paused;
    host.frozenTime = c.frozen;
    // What steers the characters does not steer the overlay.
    host.calmMotion = true;
    host.minimumFrameInterval = 1.0 / 30;
    EXPECT_EQ(CorvelMapEffects(5, c.busy).timelineMode(host), c.mode) << c.busy;
  }
  // The next update waits for the longer of the overlay's own 0.05 s and the interval passed in,
  // so a faster display does not make it repaint more often.
  EXPECT_DOUBLE_EQ(*CorvelMapEffects(5, 2).timelineMode({}).nextUpdate(100, 1.0 / 60), 100.05);
  EXPECT_DOUBLE_EQ(*CorvelMapEffects(5, 2).timelineMode({}).nextUpdate(100, 1.0 / 10), 100.1);
}

// The art times a timeline driven in the overlay's environment hands to the overlay.
std::vector<double> drivenTimes(const CorvelMapEffects& effects, const ArtEnvironment& host,
                                bool& armed) {
  std::vector<double> times;
  auto scheduler = std::make_unique<ManualScheduler>();
  // The reference is taken before the pointer is moved into the timeline. The move hands on
  // ownership but leaves the scheduler where it is, so the reference holds while the timeline
  // keeps it.
  ManualScheduler& wakes = *scheduler;
  const Instant now(1'800'000'000.25);
  CorvelTimeline timeline([&] { return now; }, effects.timelineEnvironment(host),
                          [&](double t) { times.push_back(t); }, std::move(scheduler));
  timeline.start();
  // Must be read after the start and before firing or stopping, to tell whether the start itself
  // asked for a wake.
  armed = wakes.armed();
  if (armed) wakes.fire();
  timeline.stop();
  return times;
}

TEST(CorvelMapEffects, DrivenByTheTimelineShowsTheFrozenTimeOrTimeZeroWhenCalm) {
  bool armed = false;
  ArtEnvironment frozen;
  frozen.frozenTime = 1000.5;
  for (const int busy : {0, 2}) {
    EXPECT_EQ(drivenTimes(CorvelMapEffects(5, busy), frozen, armed), std::vector<double>{1000.5});
    EXPECT_FALSE(armed);
  }
  // Painting depends on the time alone: two overlays at the same time give equal images, with
  // nothing random or remembered.
  EXPECT_EQ(painted(CorvelMapEffects(5, 2), 1000.5), painted(CorvelMapEffects(5, 2), 1000.5));

  EXPECT_EQ(drivenTimes(CorvelMapEffects(5, 0), {}, armed), std::vector<double>{0});
  EXPECT_FALSE(armed);

  ArtEnvironment paused;
  paused.paused = true;
  EXPECT_EQ(drivenTimes(CorvelMapEffects(5, 2), paused, armed).size(), 1u);
  EXPECT_FALSE(armed);

  const std::vector<double> running = drivenTimes(CorvelMapEffects(5, 2), {}, armed);
  EXPECT_TRUE(armed);
  // One time comes from the start and one from the fired wake. The first is the clock less the
  // seconds up to 2001: 1800000000.25 - 978307200 = 821692800.25.
  ASSERT_EQ(running.size(), 2u);
  EXPECT_DOUBLE_EQ(running[0], ArtTime::at(Instant(1'800'000'000.25)));
}

}  // namespace
