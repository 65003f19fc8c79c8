/*
 * Drives StripCarry through the life of a drag: the first move picks the strip up, a pointer on
 * another screen takes it there, a drop stores the place and forget() gives it up. The carry
 * writes the drag record and the grabbed target into OverlayLiveState, where the tests read them,
 * and the dropped place into the model's settings. The art clock moves when a test moves it, but
 * the clearing after a landing runs on real time, so the last test has to wait for it.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "ModelFixture.h"
#include "Sound/SoundEffect.h"
#include "Strip/Controller/OverlayLiveState.h"
#include "Strip/Controller/StripCarry.h"
#include "StripFixture.h"

namespace {

// Covers x from 1440 to 2880, so the pointer positions 1600 and 1610 are on it, while 605 and 700
// are not.
const ScreenInfo sideScreen{"HDMI-2", Rect(1440, 0, 1440, 900), Rect(1510, 0, 1370, 875)};

// A carry over the models of a temporary home, the bottom-Dock screen and a side one to its
// right, where the strip's home stands at corners the test chose.
struct CarryFixture {
  explicit CarryFixture(nlohmann::json stored = nlohmann::json::object())
      : models(std::move(stored)), carry(models.model(), state, [this] { return artNow; }) {}

  void move(Vector moved, Point at, const StripTarget& grabbed) {
    carry.move(moved, at, grabbed, screens, home);
  }
  std::optional<std::string> screenID() const {
    const std::optional<ScreenInfo> screen = carry.screenAmong(screens);
    return screen ? std::optional(screen->id) : std::nullopt;
  }

  // Members are built in this order and destroyed in reverse. The carry is made from the model,
  // the state and a clock that reads artNow, so all three must stay above it.
  ModelFixture models;
  OverlayLiveState state;
  double artNow = StripFixture::now;
  StripCarry carry;
  std::vector<ScreenInfo> screens{StripFixture::bottomDock, sideScreen};
  // Fixed corners, so that the shift on crossing from one screen to the other can be worked out by
  // hand.
  StripCarry::Home home = [](const ScreenInfo& screen) -> std::optional<Point> {
    if (screen.id == "DP-1") return Point{600, 80};
    return Point{1520, 20};
  };
};

TEST(StripCarry, TheFirstMovePicksTheStripUpByWhatThePressBeganOn) {
  CarryFixture fixture;
  EXPECT_FALSE(fixture.carry.offset());
  fixture.move({5, 0}, {605, 100}, StripTarget::ofFriend("b"));
  ASSERT_TRUE(fixture.state.drag());
  EXPECT_FALSE(fixture.state.drag()->droppedAt);
  EXPECT_EQ(fixture.state.grabbed(), StripTarget::ofFriend("b"));
  EXPECT_EQ(fixture.carry.offset(), (Vector{5, 0}));

  fixture.artNow += 0.1;
  fixture.move({9, -2}, {609, 98}, StripTarget::foldButton());
  EXPECT_EQ(fixture.state.grabbed(), StripTarget::ofFriend("b")) << "picked up once";
  EXPECT_EQ(fixture.carry.offset(), (Vector{9, -2}));
  // A single sound after two moves: it belongs to the pick-up, not to moving.
  EXPECT_EQ(fixture.models.sounds->played,
            std::vector<std::string>{std::string(SoundEffect(SoundEffect::pickUp).eventID())});
  EXPECT_EQ(fixture.screenID(), "DP-1") << "the Dock's while nothing is stored";
}

TEST(StripCarry, APointerOverAnotherScreenTakesTheStripThereAndTheDropStaysThere) {
  CarryFixture fixture;
  fixture.move({10, 0}, {700, 100}, StripTarget::ofFriend("a"));
  fixture.move({900, 200}, {1600, 300}, StripTarget::ofFriend("a"));
  EXPECT_EQ(fixture.screenID(), "HDMI-2");
  // The homes are 920 apart across and 60 down: the strip keeps its place under the pointer.
  EXPECT_EQ(fixture.carry.offset(), (Vector{900 - 920, 200 + 60}));
  // The shift between the homes is kept from the crossing and not added again: 910 - 920 = -10.
  fixture.move({910, 200}, {1610, 300}, StripTarget::ofFriend("a"));
  EXPECT_EQ(fixture.carry.offset(), (Vector{910 - 920, 260})) << "crossed once";

  // The offset passed in is what gets stored, not the carried (-10, 260); the screen stored is the
  // one the carry had reached.
  fixture.carry.drop({-12, 40}, fixture.screens);
  EXPECT_FALSE(fixture.carry.offset());
  EXPECT_EQ(fixture.models.model().settings().stripOffset(), (Vector{-12, 40}));
  EXPECT_EQ(fixture.models.model().settings().stripScreen(), "HDMI-2");
  EXPECT_EQ(fixture.screenID(), "HDMI-2") << "now the stored one";
}

TEST(StripCarry, ForgettingGoesBackToTheStoredPlace) {
  // An offset is stored but no screen, so forgetting must lead back to DP-1.
  CarryFixture fixture(nlohmann::json{{"stripOffset", {-30, 0}}});
  fixture.move({900, 0}, {1600, 300}, StripTarget::ofFriend("a"));
  ASSERT_EQ(fixture.screenID(), "HDMI-2");
  fixture.carry.forget();
  EXPECT_FALSE(fixture.carry.offset());
  EXPECT_EQ(fixture.screenID(), "DP-1");
  EXPECT_EQ(fixture.models.model().settings().stripOffset(), (Vector{-30, 0})) << "nothing written";
  // If the 920 of the forgotten crossing were still in force, this would give 5 - 920 = -915.
  fixture.move({5, 0}, {605, 100}, StripTarget::ofFriend("a"));
  EXPECT_EQ(fixture.carry.offset(), (Vector{5, 0})) << "no shift left from the last carry";
}

// The dropped record lingers for the landing; a new pick-up or a forgotten carry keeps it.
TEST(StripCarry, TheLandingClearsTheDragRecordAfterItsTime) {
  enum class Then { wait, pickUpAgain, forget };
  for (const Then then : {Then::wait, Then::pickUpAgain, Then::forget}) {
    CarryFixture fixture;
    fixture.move({5, 0}, {605, 100}, StripTarget::ofFriend("a"));
    fixture.artNow += 0.2;
    fixture.carry.drop({5, 0}, fixture.screens);
    ASSERT_TRUE(fixture.state.drag());
    // The drop is stamped with the art clock, which stood 0.2 after its start, and the record
    // stays for the landing to be drawn from.
    EXPECT_EQ(fixture.state.drag()->droppedAt, StripFixture::now + 0.2);
    // Both follow the drop while its landing is still pending, which is the moment the clearing
    // could hit the wrong record.
    if (then == Then::pickUpAgain) fixture.move({6, 0}, {606, 100}, StripTarget::ofFriend("b"));
    if (then == Then::forget) fixture.carry.forget();
    // Runs the event loop, without which no Qt timer would fire, for 100 ms longer than the
    // landing takes.
    QTest::qWait(StripCarry::landingMs + 100);
    // A plain wait clears the record. After a new pick-up it describes the new carry, so the
    // earlier drop's clearing must leave it alone.
    const bool kept = then != Then::wait;
    EXPECT_EQ(fixture.state.drag().has_value(), kept) << static_cast<int>(then);
    EXPECT_EQ(fixture.state.grabbed().has_value(), kept) << static_cast<int>(then);
  }
}

}  // namespace
