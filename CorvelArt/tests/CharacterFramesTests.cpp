#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Characters/CharacterID.h"
#include "CorvelStateSamples.h"
#include "Drawing/BodyPose.h"
#include "Faces/FaceDrawing.h"
#include "Motion/CalmSchedule.h"
#include "View/CharacterFrames.h"
#include "View/CharacterView.h"

namespace {

using Kind = CorvelState::Kind;

// The strip's character sizes: small, medium and large cells.
constexpr std::array<double, 3> sizes = {36, 48, 60};

struct Shot {
  CharacterAssignment assignment;
  CorvelState state;
  double size = 48;
  double ratio = 1;
  ArtEnvironment environment;
};

// The frame at t in an image of the view's overflow with room round it, the square's top left at
// a fraction of a pixel as the strip's cells can be.
QImage shoot(const Shot& shot, double t, CharacterFrames* frames) {
  const CharacterView view(shot.assignment, shot.state, shot.size);
  const QRectF overflow = view.overflowRect(shot.environment, t);
  const QPointF topLeft = QPointF(4.25, 4.5) - overflow.topLeft();
  QImage image = transparentImage(static_cast<int>(std::ceil(overflow.width())) + 9,
                                  static_cast<int>(std::ceil(overflow.height())) + 9, shot.ratio);
  QPainter painter(&image);
  view.paint(painter, topLeft, t, shot.environment, frames);
  return image;
}

struct Difference {
  int largest = 0;
  // Of the pixels either picture covers, the share more than 8/255 apart.
  double overEight = 0;
};

Difference differenceOf(const QImage& a, const QImage& b) {
  Difference difference;
  int covered = 0;
  int over = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (qAlpha(p[x]) == 0 && qAlpha(q[x]) == 0) continue;
      ++covered;
      const int d =
          std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                    std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
      difference.largest = std::max(difference.largest, d);
      over += d > 8;
    }
  }
  difference.overEight = covered ? static_cast<double>(over) / covered : 0;
  return difference;
}

// Between two kept poses every edge of the body stands up to a fifth of a device pixel from where
// the breath would put it, which moves a pixel by more than 8/255 wherever an edge crosses it: on
// detailed desserts at 2x, up to about a seventh of the covered pixels.
constexpr int betweenLargestLimit = 96;
constexpr double betweenShareLimit = 0.15;
// A face's lively parts drawn over a kept frame meet its antialiased edges in another order of
// rounding than one painting does.
constexpr int livelyOverKept = 6;

// The largest differences seen, for the record.
struct Record {
  int onDates = 0;
  int livelyOnDates = 0;
  int between = 0;
  double betweenShare = 0;
  ~Record() {
    std::cout << "kept frames against painting: on kept dates " << onDates << "/255 ("
              << livelyOnDates << "/255 with lively faces over them); between poses " << between
              << "/255, " << 100 * betweenShare << " % of covered pixels over 8/255\n";
  }
};
Record record;

Difference compare(const Shot& shot, double t, CharacterFrames& frames) {
  return differenceOf(shoot(shot, t, &frames), shoot(shot, t, nullptr));
}

// An art time at which the breath is exactly a kept pose's depth, in the first half of a breath.
double dateOfPose(const CorvelState& state, int pose) {
  const double depth = CharacterFrames::poseDepth(pose);
  const double period = state.kind() == Kind::deepSleep ? 4.6 : 3.6;
  double low = 0;
  double high = period / 2;
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2;
    (BodyPose::breathDepth(state, middle) < depth ? low : high) = middle;
  }
  return 100 * period + low;
}

std::string nameOf(CharacterID id, const CorvelState& state) {
  return std::string(toString(id)) + " " + std::string(toString(state.kind()));
}

Shot calmShot(CharacterID id, const CorvelState& state, double size = 48, double ratio = 1) {
  Shot shot{{id, 0}, state, size, ratio, {}};
  shot.environment.calmMotion = true;
  return shot;
}

}  // namespace

// On a kept pose a calm friend looks exactly as painted, every dessert in every state, and
// within a pose's rounding between them.
TEST(CharacterFrames, CalmFriendsOnAndBetweenTheKeptPoses) {
  for (const CharacterID id : CharacterID::drawn()) {
    for (const CorvelState& state : everyCorvelState()) {
      CharacterFrames frames;
      const Shot shot = calmShot(id, state, 48, 2);
      // Open eyes are drawn over the kept pose.
      const bool lively = faceModeFor(state) == FaceMode::open;
      for (const int pose : {0, 3, 8}) {
        const Difference on = compare(shot, dateOfPose(state, pose), frames);
        int& largest = lively ? record.livelyOnDates : record.onDates;
        largest = std::max(largest, on.largest);
        EXPECT_LE(on.largest, lively ? livelyOverKept : 2) << nameOf(id, state) << " pose " << pose;
      }
      // Half way between two poses, the farthest a breath is from a kept one.
      const double between = (dateOfPose(state, 4) + dateOfPose(state, 5)) / 2;
      const Difference off = compare(shot, between, frames);
      record.between = std::max(record.between, off.largest);
      record.betweenShare = std::max(record.betweenShare, off.overEight);
      EXPECT_LE(off.largest, betweenLargestLimit) << nameOf(id, state);
      EXPECT_LE(off.overEight, betweenShareLimit) << nameOf(id, state);
    }
  }
}

// Over more than sixty calm dates, inside and outside the blink, at every size and ratio, with
// deep sleep's still blanket and with reduce motion.
TEST(CharacterFrames, CalmScheduleDatesAtEverySizeAndRatio) {
  struct Look {
    CharacterID id;
    CorvelState state;
    bool reduceMotion;
  };
  const std::vector<Look> looks = {{CharacterID::pudding, CorvelState::working(), false},
                                   {CharacterID::donut, CorvelState::deepSleep(), false},
                                   {CharacterID::takoyaki, CorvelState::drowsy(), true}};
  for (const Look& look : looks) {
    for (const double size : sizes) {
      for (const double ratio : {1.0, 2.0}) {
        CharacterFrames frames;
        Shot shot = calmShot(look.id, look.state, size, ratio);
        shot.environment.reduceMotion = look.reduceMotion;
        double t = 1000.03;
        int blinkDates = 0;
        for (int date = 0; date < 64; ++date, t = *CalmSchedule{}.next(t)) {
          blinkDates += FaceDrawing::blink(t) < 1;
          const Difference d = compare(shot, t, frames);
          record.between = std::max(record.between, d.largest);
          record.betweenShare = std::max(record.betweenShare, d.overEight);
          const std::string what = nameOf(look.id, look.state) + " " + std::to_string(size) + " " +
                                   std::to_string(ratio) + "x at " + std::to_string(t);
          EXPECT_LE(d.largest, betweenLargestLimit) << what;
          EXPECT_LE(d.overEight, betweenShareLimit) << what;
        }
        EXPECT_GE(blinkDates, 6) << "the dates cross the blink";
      }
    }
  }
}

// A friend in full motion at its own kept dates looks exactly as painted, every dessert in every
// state, at each size and ratio, with reduce motion too.
TEST(CharacterFrames, FramesInMotionAtTheirOwnDates) {
  for (const CharacterID id : CharacterID::drawn()) {
    for (const CorvelState& state : everyCorvelState()) {
      for (const double ratio : {1.0, 2.0}) {
        CharacterFrames frames;
        const auto number = static_cast<std::size_t>(CharacterID::Case(id));
        Shot shot{{id, 1}, state, sizes[number % sizes.size()], ratio, {}};
        shot.environment.reduceMotion = number % 2 == 0;
        // The first, one in the middle and the last frame of the shorter cycle.
        const double body = CharacterFrames::bodyCycle(state, faceModeFor(state)).value_or(1);
        const double cycle = std::min(body, CharacterFrames::badgeCycle(state.kind()).value_or(1));
        const int last = static_cast<int>(std::ceil(cycle * CharacterFrames::motionFrameRate)) - 1;
        for (const int frame : {0, last / 2, last}) {
          const double t = frame / CharacterFrames::motionFrameRate;
          const bool lively = FaceDrawing::hasLively(faceModeFor(state)) &&
                              CharacterFrames::bodyCycle(state, faceModeFor(state));
          // Twice: painted into the kept frame, then drawn from it.
          for (int pass = 0; pass < 2; ++pass) {
            const Difference d = compare(shot, t, frames);
            int& largest = lively ? record.livelyOnDates : record.onDates;
            largest = std::max(largest, d.largest);
            EXPECT_LE(d.largest, lively ? livelyOverKept : 2)
                << nameOf(id, state) << " frame " << frame << " pass " << pass;
          }
        }
      }
    }
  }
}

// A host that switches between a blended and an opaque surface draws each from pictures kept for
// it, calm and in motion: never the other's, with or without its shadows.
TEST(CharacterFrames, EachSurfaceIsDrawnFromPicturesOfItsOwn) {
  for (const bool calm : {true, false}) {
    CharacterFrames frames;
    Shot shot = calm ? calmShot(CharacterID::donut, CorvelState::working(), 48, 2)
                     : Shot{{CharacterID::donut, 0}, CorvelState::done(), 48, 2, {}};
    const double t = calm ? dateOfPose(shot.state, 3) : 4 / CharacterFrames::motionFrameRate;
    for (int pass = 0; pass < 2; ++pass)
      for (const Surface surface : {Surface::opaque, Surface::blended}) {
        shot.environment.surface = surface;
        EXPECT_LE(compare(shot, t, frames).largest, livelyOverKept)
            << (calm ? "calm" : "in motion") << ", "
            << (surface == Surface::opaque ? "opaque" : "blended") << " pass " << pass;
      }
  }
}

// A kept cycle repeats: a frame one cycle on is the same picture, so the table of cycles is
// right for every state.
TEST(CharacterFrames, TheKeptCyclesRepeat) {
  for (const CorvelState& state : everyCorvelState()) {
    const Shot shot{{CharacterID::pudding, 0}, state, 48, 1, {}};
    const FaceMode face = faceModeFor(state);
    for (const double t : {0.1, 0.77}) {
      if (const auto body = CharacterFrames::bodyCycle(state, face)) {
        const CharacterView view(shot.assignment, state, 48);
        const auto bodyAt = [&](double at) {
          QImage image = transparentImage(90, 90);
          QPainter painter(&image);
          CharacterDrawing drawing = view.drawing(at, shot.environment);
          drawing.parts =
              FaceDrawing::hasLively(face) ? FaceDrawing::Parts::still : FaceDrawing::Parts::all;
          view.paintCharacter(painter, {20, 20}, drawing, shot.environment);
          return image;
        };
        EXPECT_LE(differenceOf(bodyAt(t), bodyAt(t + *body)).largest, 4)
            << toString(state.kind()) << " body at " << t;
      }
      if (const auto badge = CharacterFrames::badgeCycle(state.kind())) {
        const CharacterView view(shot.assignment, state, 48);
        const auto badgeAt = [&](double at) {
          QImage image = transparentImage(60, 60);
          QPainter painter(&image);
          view.paintBadge(painter, {-view.badgeOrigin().x() + 10, 10}, at, shot.environment);
          return image;
        };
        // A cycle on, the phases differ in their last bits, which can tip an edge's coverage.
        EXPECT_LE(differenceOf(badgeAt(t), badgeAt(t + *badge)).largest, 4)
            << toString(state.kind()) << " badge at " << t;
      }
    }
  }
}

TEST(CharacterFrames, CycleFramesAndPoses) {
  EXPECT_EQ(CharacterFrames::cycleFrame(0, 1.25), 0);
  EXPECT_EQ(CharacterFrames::cycleFrame(0.5 / 30 - 1e-6, 1.25), 0);
  EXPECT_EQ(CharacterFrames::cycleFrame(37 / 30.0, 1.25), 37);
  EXPECT_EQ(CharacterFrames::cycleFrame(1.249, 1.25), 0) << "nearer the next cycle's start";
  EXPECT_EQ(CharacterFrames::cycleFrame(1.25 * 40 + 2 / 30.0, 1.25), 2);
  EXPECT_EQ(CharacterFrames::poseIndex(0), 0);
  EXPECT_EQ(CharacterFrames::poseIndex(1), 8);
  EXPECT_EQ(CharacterFrames::poseIndex(0.5), 4);
  EXPECT_EQ(CharacterFrames::poseIndex(0.56), 4);
  EXPECT_EQ(CharacterFrames::poseIndex(0.57), 5);
  EXPECT_EQ(CharacterFrames::bodyCycle(CorvelState::deepSleep(), FaceMode::closed), std::nullopt);
  EXPECT_EQ(CharacterFrames::bodyCycle(CorvelState::working(), FaceMode::curious), std::nullopt)
      << "a curious face glances on its own cycle";
  EXPECT_EQ(CharacterFrames::bodyCycle(CorvelState::newFriend(), FaceMode::curious), 2.4);
}
