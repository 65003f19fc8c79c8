#include <gtest/gtest.h>

#include "ArtImages.h"
#include "Faces/FaceDrawing.h"
#include "Faces/FaceMode.h"
#include "Faces/FaceView.h"
#include "Palette/Palette.h"

namespace {

constexpr double scale = 8;
// Art times at which the open eyes are fully open and at their blink, 10 % open.
constexpr double openTime = 1;
constexpr double blinkTime = 0.96 * 4.2;

QImage face(FaceMode mode, double t, std::optional<double> blinkT) {
  QImage image = transparentImage(46 * 8, 28 * 8);
  QPainter painter(&image);
  FaceDrawing{mode, opaque(0xFFE08A), scale, t, blinkT, Palette::ink(), Qt::white}.draw(painter);
  painter.end();
  return image;
}

// The pixel under a point of the face box.
QColor pixel(const QImage& image, double x, double y) {
  return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

// The eyes' part of the face, without the cheeks and mouth, for comparing blinks.
QImage eyes(const QImage& image) {
  return image.copy(0, 0, image.width(), static_cast<int>(13 * scale));
}

TEST(FaceMode, EachStateShowsItsFace) {
  const std::vector<std::pair<CorvelState, FaceMode>> table = {
      {CorvelState::trouble("x"), FaceMode::dizzy},
      {CorvelState::needsAttention(AttentionKind::approval, "?"), FaceMode::wide},
      {CorvelState::scheduled(Instant(0)), FaceMode::open},
      {CorvelState::longRunning(), FaceMode::sweaty},
      {CorvelState::working(), FaceMode::open},
      {CorvelState::newFriend(), FaceMode::curious},
      {CorvelState::done(), FaceMode::happy},
      {CorvelState::drowsy(), FaceMode::half},
      {CorvelState::asleep(), FaceMode::closed},
      {CorvelState::deepSleep(), FaceMode::closed},
      {CorvelState::unknown(), FaceMode::open},
  };
  for (const auto& [state, mode] : table)
    EXPECT_EQ(faceModeFor(state), mode) << static_cast<int>(state.kind());
  EXPECT_EQ(allFaceModes.front(), FaceMode::open);
  EXPECT_EQ(allFaceModes.back(), FaceMode::curious);
}

TEST(FaceDrawing, OnlyOpenEyesBlink) {
  EXPECT_DOUBLE_EQ(FaceDrawing::blink(openTime), 1);
  EXPECT_NEAR(FaceDrawing::blink(blinkTime), 0.1, 1e-9);
  for (const FaceMode mode : allFaceModes) {
    const bool blinked =
        eyes(face(mode, openTime, openTime)) != eyes(face(mode, openTime, blinkTime));
    EXPECT_EQ(blinked, mode == FaceMode::open) << static_cast<int>(mode);
  }
  // Above the eye's centre, clear of its highlight: ink when open, bare while blinking.
  EXPECT_TRUE(near(pixel(face(FaceMode::open, openTime, openTime), 14.4, 7.5), Palette::ink()));
  EXPECT_EQ(pixel(face(FaceMode::open, openTime, blinkTime), 14.4, 7.5).alpha(), 0);
}

TEST(FaceDrawing, TheBlinkFollowsTheAnimationTimeWithoutABlinkTime) {
  EXPECT_EQ(face(FaceMode::open, blinkTime, std::nullopt),
            face(FaceMode::open, blinkTime, blinkTime));
}

TEST(FaceDrawing, OnlyTheRightEyeCarriesTheCuriousBrow) {
  const QImage curious = face(FaceMode::curious, 0, std::nullopt);
  ASSERT_TRUE(keepPicture(curious, "face-curious"));
  EXPECT_TRUE(near(pixel(curious, 33, 1.5), Palette::ink(), 10));
  EXPECT_EQ(pixel(curious, 13, 1.5).alpha(), 0);
}

TEST(FaceDrawing, TheSweatyBrowsAreMirrored) {
  const QImage sweaty = face(FaceMode::sweaty, 0, std::nullopt);
  ASSERT_TRUE(keepPicture(sweaty, "face-sweaty"));
  // The brows' band, left of the drop: each pixel matches its mirror image about x = 23.
  const int width = sweaty.width();
  int inked = 0;
  for (int y = static_cast<int>(1 * scale); y < static_cast<int>(6 * scale); ++y) {
    for (int x = static_cast<int>(6 * scale); x < static_cast<int>(23 * scale); ++x) {
      const int left = qAlpha(sweaty.pixel(x, y));
      EXPECT_NEAR(left, qAlpha(sweaty.pixel(width - 1 - x, y)), 40) << x << ", " << y;
      inked += left > 128;
    }
  }
  EXPECT_GT(inked, 100);
  // Inner ends high: the left brow rises toward the middle.
  EXPECT_GT(pixel(sweaty, 16.6, 2.4).alpha(), 200);
  EXPECT_EQ(pixel(sweaty, 16.6, 4.9).alpha(), 0);
}

TEST(FaceDrawing, TheDizzySpiralsTurnOppositeWays) {
  const QImage dizzy = face(FaceMode::dizzy, 0.3, std::nullopt);
  ASSERT_TRUE(keepPicture(dizzy, "face-dizzy"));
  // The right spiral is the left one flipped about the eye line and moved 20 units right.
  const auto inked = [&](double x, double y) {
    const QColor colour = pixel(dizzy, x, y);
    return colour.alpha() > 200 && near(colour, Palette::ink(), 40);
  };
  int strokes = 0;
  int unmatched = 0;
  // Rows half a pixel off the eye line, so that each has a mirror row.
  for (double dy = -6 + 0.5 / scale; dy <= 6; dy += 0.25) {
    for (double dx = -6; dx <= 6; dx += 0.25) {
      strokes += inked(13 + dx, 10 + dy);
      unmatched += inked(13 + dx, 10 + dy) != inked(33 + dx, 10 - dy);
    }
  }
  EXPECT_GT(strokes, 200);
  EXPECT_LT(unmatched, strokes / 20);
  // Turning: a later time draws other spirals.
  EXPECT_NE(eyes(dizzy), eyes(face(FaceMode::dizzy, 0.3 + 0.35, std::nullopt)));
}

TEST(FaceDrawing, EveryModeHasItsCheeksAndItsMouth) {
  for (const FaceMode mode : allFaceModes) {
    const QImage image = face(mode, 0.8, std::nullopt);
    EXPECT_TRUE(near(pixel(image, 7, 15), Palette::blush(), 6)) << static_cast<int>(mode);
    EXPECT_TRUE(near(pixel(image, 39, 15), Palette::blush(), 6)) << static_cast<int>(mode);
    EXPECT_GT(pixel(image, 23.3, 18.6).alpha(), 0) << static_cast<int>(mode);
  }
  EXPECT_TRUE(near(pixel(face(FaceMode::wide, 0, std::nullopt), 23, 20.8), Palette::tongue()));
  EXPECT_TRUE(near(pixel(face(FaceMode::happy, 0, std::nullopt), 23, 20.6), Palette::tongue()));
}

TEST(FaceDrawing, TheSweatDropFallsAndFades) {
  // At phase 0.5 the drop has fallen half way; at phase 0.97 it is gone.
  const QImage midway = face(FaceMode::sweaty, 0.8, std::nullopt);
  const double fallen = 6 + 8 * 0.5;
  EXPECT_TRUE(near(pixel(midway, 42.2 + 1, fallen + 0.5), Palette::sweat(), 12));
  const QImage gone = face(FaceMode::sweaty, 0.97 * 1.6, std::nullopt);
  for (double y = 0; y < 28; y += 0.5) EXPECT_EQ(pixel(gone, 44.5, y).alpha(), 0) << y;
}

TEST(FaceView, PaintsTheFaceWithItsOwnTimeForTheBlink) {
  EXPECT_EQ(FaceView::size(2), QSizeF(92, 56));
  EXPECT_EQ(FaceView::anchor(1.22), QPointF(23 * 1.22, 10 * 1.22));
  QImage image = transparentImage(46 * 8, 28 * 8);
  QPainter painter(&image);
  FaceView{FaceMode::open, opaque(0xFFE08A), scale}.paint(painter, blinkTime);
  painter.end();
  EXPECT_EQ(image, face(FaceMode::open, blinkTime, std::nullopt));
}

}  // namespace
