/*
 * Pins the timing, geometry and painting of a 0.9 second burst in which wrapped content hops while
 * eight sparkles spread around it. The first tests feed plain numbers to the progress, jump and
 * layout functions and to the star shape. The later ones wrap RecordingContent in a burst and read
 * pixels or the next update time. Most of those use a start of 10 and a radius of 40, so a paint
 * time of 10.26 means 0.26 s into the burst.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationContent.h"
#include "Animations/DoneBurst.h"
#include "Animations/DoneSparkles.h"
#include "Shapes/Shapes.h"

namespace {

// The range is half open: 0 gives progress 0, 0.45 / 0.9 gives 0.5, and 0.9 itself already gives
// no value, as does a time before the start.
TEST(DoneBurst, ProgressRunsOverNineTenthsOfASecond) {
  EXPECT_EQ(DoneBurst::progress(-0.01), std::nullopt);
  EXPECT_EQ(*DoneBurst::progress(0), 0);
  EXPECT_DOUBLE_EQ(*DoneBurst::progress(0.45), 0.5);
  EXPECT_EQ(DoneBurst::progress(0.9), std::nullopt);
}

TEST(DoneBurst, JumpsInFivePhases) {
  struct Case {
    double elapsed;
    DoneBurst::Jump jump;
  };
  // Lift is in radii, and 1 is the resting scale. The crouch row at 0.04 uses sin(0.25π), an
  // eighth of a turn for half of the 0.08 s, so the crouch is deepest just as it ends; that is why
  // the next row jumps straight back to rest. The rows outside the hop expect exact rest, so the
  // content neither moves nor stretches before or after it.
  const std::vector<Case> cases{
      {-0.1, {0, 1, 1}},
      {0, {0, 1, 1}},
      {0.04, {0, 1 + 0.08 * std::sin(0.25 * M_PI), 1 - 0.1 * std::sin(0.25 * M_PI)}},
      {0.08, {0, 1, 1}},  // the take-off snaps back from the crouch
      {0.26, {0.5, 0.95, 1.08}},
      {0.44, {0, 1, 1}},
      {0.49, {0, 1.08, 0.9}},
      {0.62, {0.14, 1, 1}},
      {0.7, {0, 1, 1}},
      {0.9, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    const DoneBurst::Jump jump = DoneBurst::jump(c.elapsed);
    EXPECT_NEAR(jump.lift, c.jump.lift, 1e-9) << c.elapsed;
    EXPECT_NEAR(jump.scaleX, c.jump.scaleX, 1e-9) << c.elapsed;
    EXPECT_NEAR(jump.scaleY, c.jump.scaleY, 1e-9) << c.elapsed;
  }
}

TEST(DoneBurst, SparklesFlyOutTurningAndFade) {
  // At a radius of 78 the sparkles have their base sides of 16 and 11; the reduce motion test
  // shows that sides scale by radius / 78.
  const double radius = 78;
  const auto start = DoneSparkles::layout(0, radius, false);
  const auto middle = DoneSparkles::layout(0.5, radius, false);
  const auto late = DoneSparkles::layout(0.9, radius, false);
  for (std::size_t i = 0; i < 8; ++i) {
    const bool odd = i % 2 == 1;
    // The eight directions are 45 degrees apart, starting straight up because y grows downward.
    // Odd ones are turned a further 0.2 radians and fly only 0.8 as far.
    const double angle = static_cast<double>(i) * M_PI / 4 - M_PI / 2 + (odd ? 0.2 : 0);
    // The travel eases out as 1 - (1 - p)³, which is 0.875 at p = 0.5. An even sparkle is then 78
    // × 1.075 = 83.85 from the centre, an odd one 67.08.
    const double distance = radius * (0.55 + 0.6 * 0.875) * (odd ? 0.8 : 1);
    EXPECT_NEAR(middle[i].offset.x(), std::cos(angle) * distance, 1e-9) << i;
    EXPECT_NEAR(middle[i].offset.y(), std::sin(angle) * distance, 1e-9) << i;
    EXPECT_NEAR(middle[i].side, (odd ? 11 : 16) * std::sin(0.575 * M_PI), 1e-9) << i;
    EXPECT_DOUBLE_EQ(middle[i].turn, 20);
    EXPECT_EQ(middle[i].opacity, 1);
    EXPECT_EQ(middle[i].colour, DoneSparkles::colours[i]);
    EXPECT_NEAR(start[i].side, 0, 1e-12);
    // The fade takes the last 0.15 of the progress, so at 0.9 the opacity is 0.1 / 0.15, about
    // 0.67.
    EXPECT_NEAR(late[i].opacity, 0.1 / 0.15, 1e-9);
  }
  EXPECT_NEAR(middle[0].offset.x(), 0, 1e-9) << "the first points straight up";
  EXPECT_LT(middle[0].offset.y(), 0);
}

TEST(DoneBurst, UnderReduceMotionTheSparklesStandStill) {
  const double radius = 50;
  for (const double p : {0.1, 0.5, 0.8}) {
    const auto sparkles = DoneSparkles::layout(p, radius, true);
    for (std::size_t i = 0; i < 8; ++i) {
      const double distance = std::hypot(sparkles[i].offset.x(), sparkles[i].offset.y());
      // The distance is the same at each progress tried: 0.55 + 0.6 × 0.8 = 1.03 radii, and 0.8 of
      // that, 0.824, for odd sparkles. Only the opacity changes, rising and falling as half a sine
      // wave.
      EXPECT_NEAR(distance, (i % 2 == 0 ? 1.03 : 0.824) * radius, 1e-9) << i;
      EXPECT_NEAR(sparkles[i].side, (i % 2 == 0 ? 16 : 11) * radius / 78, 1e-9) << i;
      EXPECT_EQ(sparkles[i].turn, 0);
      EXPECT_NEAR(sparkles[i].opacity, std::sin(M_PI * p), 1e-12);
    }
  }
}

TEST(DoneBurst, TwinkleFillsItsRectangleWithFourPoints) {
  const QPainterPath star = Shapes::twinkle(QRectF(0, 0, 20, 20));
  EXPECT_EQ(star.boundingRect(), QRectF(0, 0, 20, 20));
  EXPECT_TRUE(star.contains(QPointF(10, 10)));
  EXPECT_TRUE(star.contains(QPointF(10, 1)));
  EXPECT_FALSE(star.contains(QPointF(3, 3))) << "the sides curve in";
}

TEST(DoneBurst, WithoutAStartOrBeforeItTheContentIsUnchanged) {
  const RecordingContent plain;
  const QImage alone = paintedFrame(DoneBurst{std::nullopt, 40}, 5, {}, plain.content());
  // The painter lives in an inner block so that it has finished with the image before the
  // comparisons read it.
  QImage reference = transparentImage(200, 200);
  {
    QPainter painter(&reference);
    painter.fillRect(animationFrame, RecordingContent::blue);
  }
  EXPECT_EQ(alone, reference);
  EXPECT_EQ(paintedFrame(DoneBurst{10, 40}, 9, {}, plain.content()), reference);
  EXPECT_EQ(paintedFrame(DoneBurst{10, 40}, 10.9, {}, plain.content()), reference);
  EXPECT_EQ(paintedFrame(DoneBurst{10, 40}, 30, {}, plain.content()), reference);
  // Only one pixel is compared here, since the burst is running at 0.5 s and may draw its
  // sparkles; the pixel near the frame's bottom shows that the content itself has stayed put.
  EXPECT_EQ(paintedFrame(DoneBurst{10, 40}, 10.5, {.reduceMotion = true}, plain.content())
                .pixelColor(60, 148),
            RecordingContent::blue)
      << "no jump under reduce motion";
}

TEST(DoneBurst, AtTheTopOfTheJumpTheContentIsHalfARadiusUp) {
  const RecordingContent plain;
  const DoneBurst burst{10, 40};
  const QImage image = paintedFrame(burst, 10.26, {}, plain.content());
  keepPicture(image, "done-burst-0.26");
  // The frame's bottom at 150 rises 20; stretched to 1.08 high and 0.95 wide about it.
  EXPECT_EQ(image.pixelColor(100, 128), RecordingContent::blue);
  EXPECT_EQ(image.pixelColor(100, 132).alpha(), 0);
  EXPECT_EQ(image.pixelColor(65, 135).alpha(), 0);
  // The 100 wide frame shrinks to 95 about its middle, putting its left edge at 52.5, between the
  // two columns tested here and on the next line.
  EXPECT_EQ(image.pixelColor(51, 120).alpha(), 0) << "narrowed by 2.5 on each side";
  EXPECT_EQ(image.pixelColor(53, 120), RecordingContent::blue);
  EXPECT_EQ(image.pixelColor(100, 43), RecordingContent::blue) << "taller: 108 from 130";
  // The lowest sparkle, straight down from the centre moved down by 0.08 radius.
  const double spread = 1 - std::pow(1 - 0.26 / 0.9, 3);
  // Progress is 0.26 / 0.9, about 0.289, so the spread is about 0.64 and the sparkle's centre lies
  // near y = 140.6. That is below the lifted content, whose bottom is at 130, so the sparkle's own
  // colour shows.
  const double below = 100 + 0.08 * 40 + 40 * (0.55 + 0.6 * spread);
  EXPECT_TRUE(
      near(image.pixelColor(100, static_cast<int>(below)), opaque(DoneSparkles::colours[4]), 40));
  for (const int ms : {0, 40, 500, 620, 850})
    keepPicture(paintedFrame(burst, 10 + ms / 1000.0, {}, plain.content()),
                "done-burst-" + std::to_string(ms) + "ms");
  keepPicture(paintedFrame(burst, 10.45, {.reduceMotion = true}, plain.content()),
              "done-burst-reduced");
}

TEST(DoneBurst, AsksForEveryFrameOnlyWhileItPlays) {
  const RecordingContent still;
  const RecordingContent ticking{.period = 5};
  const DoneBurst burst{10, 40};
  // Calm motion does not slow the burst: while it plays, the next update is still one frame away.
  const ArtEnvironment calm{.calmMotion = true};
  const double frame = 1.0 / 60;
  // The answer is the earlier of the burst's wish and the content's. Without a start only the
  // content's period of 5 counts, giving 15; at time 2 the content's 7 comes before the start at
  // 10.
  EXPECT_EQ(DoneBurst{}.nextUpdate(calm, 10, frame, ticking.content()), 15);
  EXPECT_EQ(burst.nextUpdate(calm, 8, frame, still.content()), 10) << "the start ahead";
  EXPECT_EQ(burst.nextUpdate(calm, 9.99, frame, ticking.content()), 10);
  EXPECT_EQ(burst.nextUpdate(calm, 2, frame, ticking.content()), 7) << "sooner, the content";
  EXPECT_DOUBLE_EQ(*burst.nextUpdate(calm, 10, frame, still.content()), 10 + frame);
  EXPECT_DOUBLE_EQ(*burst.nextUpdate(calm, 10.89, frame, still.content()), 10.89 + frame);
  EXPECT_EQ(burst.nextUpdate(calm, 10.9, frame, still.content()), std::nullopt);
  EXPECT_EQ(burst.nextUpdate(calm, 10.9, frame, ticking.content()), 15.9);
  // At 0.3 s the burst would ask for the next frame, but a frozen or paused clock has no later
  // picture to wait for.
  EXPECT_EQ(burst.nextUpdate({.frozenTime = 10.3}, 10.3, frame, still.content()), std::nullopt);
  EXPECT_EQ(burst.nextUpdate({.paused = true}, 10.3, frame, still.content()), std::nullopt);
}

TEST(DoneBurst, WrapsContentsThatAreThemselvesWrapped) {
  const RecordingContent plain;
  const DoneBurst burst{10, 40};
  // The inner burst has no start, so it must pass both painting and update times through untouched
  // for the outer one to match a single wrap.
  const ArtContent wrapped = burst.around(DoneBurst{std::nullopt, 40}.around(plain.content()));
  QImage image = transparentImage(200, 200);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  wrapped.paint(painter, animationFrame, 10.26, {});
  painter.end();
  EXPECT_EQ(image, paintedFrame(burst, 10.26, {}, plain.content()));
  EXPECT_DOUBLE_EQ(*wrapped.nextUpdate({}, 10.1, 0.01), 10.11);
}

}  // namespace
