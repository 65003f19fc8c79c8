/*
 * Checks fold and unfold timing with times passed in, so no clock is read. A phase holds a kind
 * and a start, and the tests ask it for the gather and opacity of one place at a chosen moment:
 * gather 0 is a cell at home, 1 a cell fully gathered. The leaving badge and the total durations
 * are held to worked times in the same way, with and without reduced motion.
 */
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Motion/UnitBezier.h"
#include "Strip/Controller/FoldPhase.h"
#include "Strip/StripFold.h"

namespace {

// A start away from zero shows that progress is counted from the phase's start. Sums such as 1000
// + 0.15 are rounded, though, so checks exactly on a boundary use a phase that starts at 0.
constexpr double start = 1000;

FoldPhase::Progress at(const FoldPhase& phase, int index, int count, double elapsed,
                       bool reduceMotion = false) {
  return phase.progress(index, count, start + elapsed, reduceMotion);
}

void expectProgress(const FoldPhase::Progress& actual, double gather, double opacity,
                    const std::string& what = {}) {
  EXPECT_NEAR(actual.gather, gather, 1e-9) << what;
  EXPECT_NEAR(actual.opacity, opacity, 1e-9) << what;
}

TEST(FoldPhase, NoneLeavesEveryCellAtHome) {
  for (const double now : {0.0, start, start + 5})
    for (const bool reduce : {false, true})
      EXPECT_EQ(FoldPhase::none().progress(3, 5, now, reduce), (FoldPhase::Progress{0, 1}));
  EXPECT_EQ(FoldPhase(), FoldPhase::none());
  EXPECT_NE(FoldPhase::folding(1), FoldPhase::unfolding(1));
  EXPECT_EQ(FoldPhase::unfolding(2).start(), 2);
}

// Neighbours start 0.035 s apart and a cell takes 0.26 s. Of five places, place 4 goes at 0 and
// place 0 waits 4 * 0.035 = 0.14, so it arrives at 0.14 + 0.26 = 0.4, the time at which the loop
// below finds all five gathered.
TEST(FoldPhase, FoldingRunsFromTheLastPlace) {
  const FoldPhase folding = FoldPhase::folding(start);
  // Place 4 of 5 starts at once: it draws back first and stays opaque meanwhile.
  const auto early = at(folding, 4, 5, 0.03);
  EXPECT_LT(early.gather, 0);
  EXPECT_EQ(early.opacity, 1);
  expectProgress(at(folding, 0, 5, 0.1399), 0, 1, "place 0 waits until 0.14");
  EXPECT_LT(at(folding, 0, 5, 0.16).gather, 0);
  for (int place = 0; place < 5; ++place)
    expectProgress(at(folding, place, 5, 0.4), 1, 0, std::to_string(place));
  // On the way the opacity is what is left of the gather.
  const auto midway = at(folding, 4, 5, 0.2);
  EXPECT_GT(midway.gather, 0);
  EXPECT_DOUBLE_EQ(midway.opacity, 1 - midway.gather);
  EXPECT_NEAR(midway.gather, UnitBezier::fold().value(0.2 / 0.26), 1e-9);
}

TEST(FoldPhase, UnfoldingSpringsOutFromTheFirstPlace) {
  const FoldPhase unfolding = FoldPhase::unfolding(start);
  EXPECT_EQ(at(unfolding, 2, 5, 0.05), (FoldPhase::Progress{1, 0})) << "before its start";
  EXPECT_EQ(at(unfolding, 2, 5, 0.0699), (FoldPhase::Progress{1, 0})) << "just before it";
  EXPECT_EQ(FoldPhase::unfolding(0).progress(0, 5, 0, false), (FoldPhase::Progress{1, 0}));
  // Place 2 waits 2 * 0.035 = 0.07, and its opacity then rises in a straight line over 0.1625 s.
  // Place 0 has no wait, so at 0.08 it has reached 0.08 / 0.1625, about 0.49.
  EXPECT_NEAR(at(unfolding, 2, 5, 0.07 + 0.1625).opacity, 1, 1e-9);
  EXPECT_EQ(at(unfolding, 2, 5, 0.3).opacity, 1);
  EXPECT_NEAR(at(unfolding, 0, 5, 0.1625).opacity, 1, 1e-9);
  EXPECT_NEAR(at(unfolding, 0, 5, 0.08).opacity, 0.08 / 0.1625, 1e-9);
  const auto out = at(unfolding, 0, 5, 0.1);
  EXPECT_NEAR(out.gather, 1 - FoldPhase::unfoldSpring.value(0.1), 1e-9);
  // The spring overshoots home on its way.
  double lowest = 1;
  for (double t = 0.01; t < 0.6; t += 0.01)
    lowest = std::min(lowest, at(unfolding, 0, 1, t).gather);
  EXPECT_LT(lowest, 0);
  EXPECT_NEAR(at(unfolding, 0, 1, 3).gather, 0, 1e-9);
}

TEST(FoldPhase, ReduceMotionOnlyFades) {
  // With reduced motion gather stays 0 and the stagger is gone: places 1 and 4 both fade over 0.2
  // s from the start, so 0.1 gives a half.
  expectProgress(at(FoldPhase::folding(start), 1, 5, 0.1, true), 0, 0.5);
  expectProgress(at(FoldPhase::folding(start), 1, 5, 0.3, true), 0, 0);
  expectProgress(at(FoldPhase::unfolding(start), 4, 5, 0.05, true), 0, 0.25);
  expectProgress(at(FoldPhase::unfolding(start), 4, 5, 1, true), 0, 1);
}

TEST(FoldPhase, AFoldTakesItsStaggerAndOneCell) {
  EXPECT_DOUBLE_EQ(StripFold::totalDuration(9), 0.54);
  EXPECT_DOUBLE_EQ(StripFold::totalDuration(1), 0.26);
}

TEST(FoldPhase, TheLeavingBadgeShrinksAndGoesWhileUnfolding) {
  EXPECT_EQ(FoldPhase::folding(start).leavingBadge(start + 0.05, false), std::nullopt);
  EXPECT_EQ(FoldPhase::none().leavingBadge(start, false), std::nullopt);

  const FoldPhase unfolding = FoldPhase::unfolding(start);
  EXPECT_EQ(unfolding.leavingBadge(start - 1, false), (FoldPhase::Leaving{1, 1}));
  EXPECT_EQ(unfolding.leavingBadge(start, true), (FoldPhase::Leaving{1, 1}));
  const auto midway = unfolding.leavingBadge(start + 0.075, false);
  ASSERT_TRUE(midway);
  EXPECT_GT(midway->scale, 0.4);
  EXPECT_LT(midway->scale, 1);
  // Half of the badge's 0.15 s has passed, so the curve is read at 0.5. The scale runs from 1 down
  // to 0.4 while the opacity goes to 0.
  const double v = UnitBezier::easeOut().value(0.5);
  EXPECT_NEAR(midway->scale, 1 - 0.6 * v, 1e-9);
  EXPECT_NEAR(midway->opacity, 1 - v, 1e-9);
  EXPECT_EQ(unfolding.leavingBadge(start + 0.1501, false), std::nullopt);
  EXPECT_EQ(FoldPhase::unfolding(0).leavingBadge(0.15, false), std::nullopt) << "from 0.15 on";

  // With reduced motion the badge keeps its size and fades evenly over 0.2 s.
  const auto faded = unfolding.leavingBadge(start + 0.1, true);
  ASSERT_TRUE(faded);
  EXPECT_EQ(faded->scale, 1);
  EXPECT_NEAR(faded->opacity, 0.5, 1e-9);
  EXPECT_EQ(FoldPhase::unfolding(0).leavingBadge(0.2, true), std::nullopt) << "from 0.2 on";
  EXPECT_EQ(unfolding.leavingBadge(start + 0.25, true), std::nullopt);
}

TEST(FoldPhase, TheUnfoldSettlesWithinAThousandthAfterItsNamedTime) {
  EXPECT_NEAR(FoldPhase::unfoldSettlingDuration, 0.587, 0.0005);
  // A spring can leave the band again after first entering it, so the stretch up to 2 s is sampled
  // in steps of 1 ms.
  for (double t = FoldPhase::unfoldSettlingDuration; t < 2; t += 0.001)
    ASSERT_LE(std::abs(1 - FoldPhase::unfoldSpring.value(t)), 0.001) << t;
}

TEST(FoldPhase, APhaseLastsUntilItsLastCellHasSettled) {
  using Kind = FoldPhase::Kind;
  struct Case {
    Kind kind;
    int count;
    bool reduceMotion;
    double seconds;
  };
  const double settling = FoldPhase::unfoldSettlingDuration;
  // The last of nine unfolding cells starts after 8 * 0.035 = 0.28 s and then needs the full
  // settling time. Reduced motion takes 0.2 s whatever the count.
  const Case cases[] = {
      {Kind::folding, 9, false, 0.54},
      {Kind::folding, 1, false, 0.26},
      {Kind::folding, 9, true, 0.2},
      {Kind::unfolding, 1, false, settling},
      {Kind::unfolding, 9, false, 0.28 + settling},
      {Kind::unfolding, 9, true, 0.2},
      {Kind::none, 9, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(FoldPhase::duration(c.kind, c.count, c.reduceMotion), c.seconds, 1e-9)
        << static_cast<int>(c.kind) << " of " << c.count << (c.reduceMotion ? ", reduced" : "");
}

}  // namespace
