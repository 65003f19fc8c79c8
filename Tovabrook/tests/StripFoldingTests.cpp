/*
 * Drives StripFolding through folds and unfolds and watches the setting it writes, the phase in
 * the live state and the number of layout passes it asks for. A played phase costs two passes, one
 * as it starts and one after its end, while a fold without a phase costs one. The art clock is
 * moved by hand, but phases end in real time, so the tests run the event loop to wait for them.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QTest>

#include "ModelFixture.h"
#include "Strip/Controller/FoldPhase.h"
#include "Strip/Controller/OverlayLiveState.h"
#include "Strip/Controller/StripFolding.h"
#include "StripFixture.h"

namespace {

// Folding over the models of a temporary home and a strip of the test's own: its placement,
// whether it shows, and a count of the passes folding asks of it.
struct FoldingFixture {
  // The stored JSON is what the settings begin with; the default empty object leaves the strip
  // unfolded.
  explicit FoldingFixture(nlohmann::json stored = nlohmann::json::object())
      : models(std::move(stored)),
        folding(models.model(), state, [this] { return artNow; },
                {[this] { ++relayouts; }, [this]() -> const OverlayPlacement& { return placement; },
                 [this] { return shown; }}) {
    // StripFolding reads the placement through a callback that returns a reference, so setting it
    // here, or replacing it later in a test, is seen at its next read.
    placement = StripLayout::unfolded(StripFixture::bottomDock, StripShape{}, AppTheme::dessert, 3,
                                      std::nullopt, {}, StripFixture::hiddenInset);
  }

  AppSettings& settings() { return models.model().settings(); }
  bool phaseEnds() {
    // Runs the event loop for up to two seconds. artNow stands still meanwhile, so the end of a
    // phase doesn't depend on the art clock moving.
    return QTest::qWaitFor([&] { return state.fold() == FoldPhase::none(); }, 2000);
  }

  ModelFixture models;
  OverlayLiveState state;
  // Fixed until a test moves it, which lets the start time of a phase be compared exactly.
  double artNow = StripFixture::now;
  OverlayPlacement placement;
  bool shown = true;
  int relayouts = 0;
  // Declared last, so it is built after the members it refers to and destroyed before them.
  StripFolding folding;
};

TEST(StripFolding, AFoldPlaysItsPhaseOverTheShownCellsThenLaysOutTheBadge) {
  FoldingFixture fixture;
  fixture.folding.start();
  // Both are set only so that the checks below can see the fold clear them.
  fixture.state.setHovered("a");
  fixture.state.setShowFoldButton(true);
  fixture.folding.fold();
  EXPECT_TRUE(fixture.settings().stripFolded());
  EXPECT_EQ(fixture.state.fold(), FoldPhase::folding(StripFixture::now));
  EXPECT_TRUE(fixture.folding.folded());
  EXPECT_FALSE(fixture.state.hovered());
  EXPECT_FALSE(fixture.state.showFoldButton());
  EXPECT_EQ(fixture.relayouts, 1) << "laid out for the phase";
  ASSERT_TRUE(fixture.phaseEnds());
  EXPECT_EQ(fixture.relayouts, 2) << "and again after it";

  // Moves the clock so that the unfolding must carry its own start time and not the fold's.
  fixture.artNow += 5;
  fixture.folding.unfold();
  EXPECT_FALSE(fixture.settings().stripFolded());
  EXPECT_EQ(fixture.state.fold(), FoldPhase::unfolding(StripFixture::now + 5));
  EXPECT_EQ(fixture.relayouts, 3) << "laid out open before the phase";
  ASSERT_TRUE(fixture.phaseEnds());
  EXPECT_EQ(fixture.relayouts, 4);
}

TEST(StripFolding, WithNothingShownToGatherTheBadgeComesWithoutAPhase) {
  enum class Case { hidden, noCells, alreadyABadge };
  for (const Case shape : {Case::hidden, Case::noCells, Case::alreadyABadge}) {
    FoldingFixture fixture;
    // Each case has a fresh fixture and breaks a single condition, so any one of them alone has to
    // suppress the phase.
    if (shape == Case::hidden) fixture.shown = false;
    if (shape == Case::noCells) fixture.placement = OverlayPlacement{};
    if (shape == Case::alreadyABadge)
      fixture.placement =
          OverlayPlacement::folded(fixture.placement, StripBadge{3, 0, {}}, {80, 38});
    fixture.folding.start();
    fixture.folding.fold();
    EXPECT_TRUE(fixture.folding.folded()) << static_cast<int>(shape);
    EXPECT_EQ(fixture.state.fold(), FoldPhase::none()) << static_cast<int>(shape);
    EXPECT_EQ(fixture.relayouts, 1) << static_cast<int>(shape);
  }
}

TEST(StripFolding, AChangeDuringAPhaseWaitsForItsEndWhileRequestsAreIgnored) {
  FoldingFixture fixture(nlohmann::json{{"stripFolded", true}});
  fixture.folding.start();
  EXPECT_TRUE(fixture.folding.folded());
  fixture.folding.unfold();
  const FoldPhase unfolding = FoldPhase::unfolding(StripFixture::now);
  ASSERT_EQ(fixture.state.fold(), unfolding);
  fixture.folding.fold();
  EXPECT_FALSE(fixture.settings().stripFolded()) << "ignored while the phase plays";

  // A later clock tells the waiting fold's start apart from the time at which it was asked for.
  fixture.artNow += 1;
  // Written straight to the setting, because fold() would be ignored during the phase;
  // foldedChanged then reports it.
  fixture.settings().setStripFolded(true);
  fixture.folding.foldedChanged();
  EXPECT_EQ(fixture.state.fold(), unfolding) << "waits";
  // The setting already says folded, but folded() keeps to the phase that is playing.
  EXPECT_FALSE(fixture.folding.folded());
  // The waiting fold begins by itself once the unfolding ends, stamped with the clock at that
  // moment.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return fixture.state.fold() == FoldPhase::folding(StripFixture::now + 1); }, 2000));
  EXPECT_TRUE(fixture.folding.folded());
  ASSERT_TRUE(fixture.phaseEnds());
}

TEST(StripFolding, OnlyAStartedFoldingActsAndStoppingEndsItsPhase) {
  FoldingFixture fixture;
  fixture.folding.fold();
  EXPECT_TRUE(fixture.settings().stripFolded()) << "the setting is written all the same";
  EXPECT_FALSE(fixture.folding.folded());
  EXPECT_EQ(fixture.relayouts, 0);

  // Back to unfolded, so that the fold after start() is a real change.
  fixture.settings().setStripFolded(false);
  fixture.folding.start();
  fixture.folding.fold();
  ASSERT_EQ(fixture.state.fold(), FoldPhase::folding(StripFixture::now));
  const int relayouts = fixture.relayouts;
  fixture.folding.stop();
  EXPECT_EQ(fixture.state.fold(), FoldPhase::none());
  // Real time for a timer left running to fire; a further layout pass would show up in the count.
  QTest::qWait(700);
  EXPECT_EQ(fixture.relayouts, relayouts) << "the phase never ends";
  fixture.settings().setStripFolded(false);
  fixture.folding.foldedChanged();
  EXPECT_EQ(fixture.relayouts, relayouts);
}

}  // namespace
