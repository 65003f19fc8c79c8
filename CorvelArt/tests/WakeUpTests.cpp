/*
 * Tests the wake-up greeting from its timing functions up to painted pixels. The first tests feed
 * elapsed seconds to the blink, pose and letter functions; the later ones wrap a recording content
 * in a WakeUp that starts at 10 and look at the environment passed on, the picture and the next
 * update asked for. Absolute times such as 10.65 therefore mean 0.65 s into the greeting.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationContent.h"
#include "Animations/DoneBurst.h"
#include "Animations/FloatingZs.h"
#include "Animations/WakeUp.h"
#include "View/CharacterView.h"

namespace {

TEST(WakeUp, BlinksTwice) {
  struct Case {
    double elapsed;
    bool closed;
  };
  // A blink includes its first moment and excludes its last: the eyes are shut at 0 and open again
  // at 0.12.
  const std::vector<Case> cases{{-0.01, false}, {0, true},   {0.1, true},  {0.12, false},
                                {0.15, false},  {0.2, true}, {0.25, true}, {0.27, false},
                                {0.3, false},   {0.5, false}};
  for (const Case& c : cases) EXPECT_EQ(WakeUp::eyesClosed(c.elapsed), c.closed) << c.elapsed;
}

TEST(WakeUp, StretchesHopsAndLands) {
  struct Case {
    double elapsed;
    WakeUp::Pose pose;
  };
  // The stretch fills 0.3 to 0.55 and peaks halfway, at 0.425. The hop and landing fill the next
  // 0.25 s, and u is the share of it gone by: (0.65 − 0.55) / 0.25 = 0.4.
  const std::vector<Case> cases{
      {0.1, {1, 1, 0}},         {0.3, {1, 1, 0}},     {0.425, {0.94, 1.14, 0}},
      {0.55, {1, 1, 0}},        {0.65, {1, 1, 0.08}},  // u = 0.4, the top of the hop
      {0.75, {1, 1, 0}},                               // u = 0.8, touching down
      {0.775, {1.06, 0.94, 0}},                        // u = 0.9, the landing's squash
      {0.8, {1, 1, 0}},         {2, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    const WakeUp::Pose pose = WakeUp::pose(c.elapsed);
    EXPECT_NEAR(pose.scaleX, c.pose.scaleX, 1e-9) << c.elapsed;
    EXPECT_NEAR(pose.scaleY, c.pose.scaleY, 1e-9) << c.elapsed;
    EXPECT_NEAR(pose.hop, c.pose.hop, 1e-9) << c.elapsed;
  }
}

TEST(WakeUp, LettersStartOneAfterAnotherAndDriftAway) {
  EXPECT_EQ(WakeUp::zProgress(-0.1), std::nullopt);
  // The letters' progress covers half a second, so 0.2 / 0.5 = 0.4; at 0.5 itself it is already
  // over.
  EXPECT_DOUBLE_EQ(*WakeUp::zProgress(0.2), 0.4);
  EXPECT_EQ(WakeUp::zProgress(0.5), std::nullopt);
  const double size = 100;
  // The third letter starts at 2 × 0.15 = 0.3 and is still hidden at that exact moment.
  for (const double p : {0.0, 0.15, 0.3})
    EXPECT_EQ(FloatingZs::layout(p, size, false)[2].opacity, 0) << p;
  EXPECT_GT(FloatingZs::layout(0.31, size, false)[2].opacity, 0);
  EXPECT_EQ(FloatingZs::layout(0, size, false)[0].opacity, 0);

  const auto letters = FloatingZs::layout(0.5, size, false);
  EXPECT_EQ(letters[0].text, "z");
  EXPECT_EQ(letters[1].text, "Z");
  EXPECT_EQ(letters[2].text, "z");
  for (std::size_t index = 0; index < 3; ++index) {
    const double i = static_cast<double>(index);
    // Each letter's own progress from its start to the common end; for the second it is 0.35 /
    // 0.85, about 0.41, which leaves an opacity of 0.59.
    const double m = (0.5 - 0.15 * i) / (1 - 0.15 * i);
    EXPECT_DOUBLE_EQ(letters[index].fontSize, 11 + 3 * i);
    EXPECT_NEAR(letters[index].opacity, 1 - m, 1e-12);
    EXPECT_NEAR(letters[index].offset.x(), 18 + 9 * i + 6 * m, 1e-9);
    EXPECT_NEAR(letters[index].offset.y(), -32 - 5 * i - 35 * m, 1e-9);
  }
  // Under reduce motion they keep to one place and only fade.
  const auto still = FloatingZs::layout(0.5, size, true);
  // The position stays at progress 0.3, which gives (19.8, −42.5), while the opacity follows the
  // real 0.5. With motion the letter would be at (21, −49.5) by now.
  EXPECT_NEAR(still[0].offset.x(), 18 + 6 * 0.3, 1e-9);
  EXPECT_NEAR(still[0].offset.y(), -32 - 35 * 0.3, 1e-9);
  EXPECT_NEAR(still[0].opacity, 0.5, 1e-12);
}

TEST(WakeUp, PaintsTheContentAwakeAtFullRateWithTheEyesClosedInTheBlinks) {
  const RecordingContent content;
  const WakeUp wake{10, 100};
  // The happy face tells the outcomes apart: closed in a blink, no override between blinks, and
  // still happy when the wake-up leaves the environment alone.
  const ArtEnvironment calm{.calmMotion = true, .faceOverride = FaceMode::happy};
  paintedFrame(wake, 10.1, calm, content.content());
  paintedFrame(wake, 10.15, calm, content.content());
  paintedFrame(wake, 10.15, {.calmMotion = true, .reduceMotion = true}, content.content());
  paintedFrame(wake, 30, calm, content.content());
  paintedFrame(wake, 9, calm, content.content());
  paintedFrame(WakeUp{std::nullopt, 100}, 10.1, calm, content.content());
  // Stops the test here on a wrong count, since the checks below index into the list.
  ASSERT_EQ(content.painted.size(), 6u);
  EXPECT_EQ(content.painted[0].faceOverride, FaceMode::closed);
  EXPECT_FALSE(content.painted[0].calmMotion);
  EXPECT_EQ(content.painted[1].faceOverride, std::nullopt);
  EXPECT_EQ(content.painted[2].faceOverride, std::nullopt);
  EXPECT_FALSE(content.painted[3].calmMotion) << "while the start is set";
  // Before the start and without one, the content as the host gave it.
  EXPECT_EQ(content.painted[4], calm);
  EXPECT_EQ(content.painted[5], calm);
}

TEST(WakeUp, TheStretchAndTheHopMoveTheContentUnlessMotionIsReduced) {
  const RecordingContent content;
  const WakeUp wake{10, 100};
  // At the top of the stretch: 1.14 high from the bottom at 150, 0.94 wide.
  const QImage stretched = paintedFrame(wake, 10.425, {}, content.content());
  keepPicture(stretched, "wake-up-stretch");
  // The content is 100 points high and wide, so stretching puts its top at 150 − 114 = 36 and its
  // left edge at 100 − 47 = 53. Row 37 is just inside, column 52 just outside.
  EXPECT_EQ(stretched.pixelColor(100, 37), RecordingContent::blue);
  EXPECT_EQ(stretched.pixelColor(52, 120).alpha(), 0);
  // At the top of the hop, 8 points up.
  const QImage hop = paintedFrame(wake, 10.65, {}, content.content());
  // A hop of 0.08 × 100 = 8 points lifts the bottom edge from 150 to 142, so row 141 is the last
  // one painted.
  EXPECT_EQ(hop.pixelColor(100, 141), RecordingContent::blue);
  EXPECT_EQ(hop.pixelColor(100, 142).alpha(), 0);
  const QImage reduced = paintedFrame(wake, 10.65, {.reduceMotion = true}, content.content());
  EXPECT_EQ(reduced.pixelColor(100, 149), RecordingContent::blue);
  // A hop would have raised the top edge from 50 to 42 and painted this point.
  EXPECT_EQ(reduced.pixelColor(100, 45).alpha(), 0);
}

TEST(WakeUp, AsksForFramesWhileItPlaysAndForItsStartAhead) {
  const RecordingContent still;
  const RecordingContent ticking{.period = 2};
  const WakeUp wake{10, 100};
  const ArtEnvironment calm{.calmMotion = true};
  const double frame = 1.0 / 60;
  // Content that asks for nothing still gets an update at 10, or the greeting would not begin on
  // time.
  EXPECT_EQ(wake.nextUpdate(calm, 5, frame, still.content()), 10);
  EXPECT_DOUBLE_EQ(*wake.nextUpdate(calm, 10.79, frame, still.content()), 10.79 + frame);
  // The greeting is over 0.8 s after its start, and from then on the content alone decides:
  // nothing for the still one, 10.8 + 2 for the ticking one.
  EXPECT_EQ(wake.nextUpdate(calm, 10.8, frame, still.content()), std::nullopt);
  EXPECT_EQ(wake.nextUpdate(calm, 10.8, frame, ticking.content()), 12.8);
  // The content is asked with calm motion off once the wake-up has begun.
  ASSERT_EQ(ticking.asked.size(), 1u);
  EXPECT_FALSE(ticking.asked[0].calmMotion);
  // Without a start the content is asked with the host's own environment, calm motion included.
  EXPECT_EQ(WakeUp{}.nextUpdate(calm, 3, frame, ticking.content()), 5);
  EXPECT_TRUE(ticking.asked.back().calmMotion);
}

// A real character in the two greetings, for a person to look at.
TEST(WakeUp, PicturesOfACharacterInBothGreetings) {
  const CharacterView view({CharacterID::pudding, 0}, CorvelState::done(), 100);
  // The lambda holds a reference to the view, which therefore has to outlive every paint call
  // below.
  const ArtContent character{
      [&view](QPainter& painter, const QRectF& frame, double t, const ArtEnvironment& env) {
        view.paint(painter, frame.topLeft(), t, env);
      },
      &CharacterView::nextUpdate};
  // One nested content serves both greetings: the times from 10 fall in the wake-up, those from 20
  // in the burst.
  const ArtContent both = DoneBurst{20, 78}.around(WakeUp{10, 100}.around(character));
  int drawn = 0;
  for (const double t : {10.05, 10.22, 10.425, 10.65, 20.05, 20.26, 20.5, 20.62}) {
    QImage image = transparentImage(200, 200, 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    both.paint(painter, animationFrame, t, {});
    // Painting has to end before the image is saved and read.
    painter.end();
    // Rounded milliseconds name the picture, so 10.425 becomes greeting-10425 even if the product
    // falls just short.
    keepPicture(image, "greeting-" + std::to_string(static_cast<int>(std::lround(t * 1000))));
    if (meanPremultiplied(image, 100, 100).alpha() > 0) ++drawn;
  }
  EXPECT_EQ(drawn, 8);
}

}  // namespace
