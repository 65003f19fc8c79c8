/*
 * Paints a small test character into an image and checks the colours at chosen points, so drawing
 * rules are pinned by what ends up on the picture. Points are in the character's own units: the
 * body spans x 46 to 94 and stands on y 112, and at() reads the colour there. A test typically
 * starts from drawing(), changes a field or two and hands the result to frame(). TestArt also
 * records in asked what the drawing requested, so a check of asked.back() must come straight after
 * the frame it is about.
 */
#include <gtest/gtest.h>

#include <QTransform>

#include "Drawing/BodyPose.h"
#include "Drawing/CharacterDrawing.h"
#include "Palette/Palette.h"
#include "TestArt.h"

namespace {

const QColor white = opaque(0xFFFFFF);
const QColor ink = opaque(Palette::inkHex);

// The neutral starting point: full motion, no drag, no forced face and no boost. At t = 0.1 the
// sampled points of an unknown state still lie where the checks expect them, so a new default time
// could move them.
CharacterDrawing drawing(const TestArt& art, CorvelState state, double t = 0.1) {
  return {.art = art,
          .palette = {},
          .state = std::move(state),
          .t = t,
          .calm = false,
          .drag = std::nullopt,
          .fixedFace = std::nullopt,
          .outlineBoost = 0};
}

TEST(CharacterFrame, PaintsTheShadowBandOutlineFillAndEyes) {
  const TestArt art;
  const QImage image = frame(drawing(art, CorvelState::unknown()));
  ASSERT_TRUE(keepPicture(image, "frame-unknown"));

  // The ground shadow, clear of the body and its band.
  const QColor shadow = at(image, {34, 116});
  EXPECT_NEAR(shadow.alpha(), 0.1 * 255, 4);
  // At an alpha near 26, a colour stored premultiplied in 8 bits moves in steps of about 10, so
  // the tolerance has to be wider than for solid fills.
  EXPECT_TRUE(near(QColor(shadow.red(), shadow.green(), shadow.blue()), opaque(0x5A2D48), 12))
      << shadow.name().toStdString();
  // The band reaches 4.5 units beyond the path, less than 8.
  EXPECT_EQ(at(image, {43, 84}), white);
  // The body's left edge is at x 46, so 43 lies 3 units out, inside the band, and 38 lies 8 units
  // out, past its 4.5.
  EXPECT_NE(at(image, {38, 84}), white);
  EXPECT_EQ(at(image, {70, 37}), white);  // beyond the stalk's end
  EXPECT_NE(at(image, {70, 32}), white);
  EXPECT_TRUE(near(at(image, {46, 84}), ink, 10));
  EXPECT_TRUE(near(at(image, {60, 104}), opaque(TestArt::bodyHex), 2));
  EXPECT_TRUE(near(at(image, {70, 50}), opaque(TestArt::stalkHex), 2));
  // The eyes, 12.2 units either side of the face centre.
  EXPECT_TRUE(near(at(image, {57.8, 84}), ink, 10));
  EXPECT_TRUE(near(at(image, {82.2, 84}), ink, 10));
}

TEST(CharacterFrame, TheGroundShadowStopsAt124) {
  // The shadow's top is one unit above the ground until the ground passes 124: 112 gives 111, 124
  // gives 123, and 128 still gives 123.
  const std::vector<std::pair<double, QRectF>> table = {
      {112, {30, 111, 80, 10}}, {124, {30, 123, 80, 10}}, {128, {30, 123, 80, 10}}};
  for (const auto& [ground, rect] : table) EXPECT_EQ(CharacterDrawing::groundShadow(ground), rect);
  // Painted there: the band and body of a deep character end above it.
  const TestArt deep(128);
  const QImage image = frame(drawing(deep, CorvelState::unknown()));
  EXPECT_NEAR(at(image, {70, 131}).alpha(), 0.1 * 255, 4);
  // The held shadow spans y 123 to 133. Had it followed the ground to 128 it would span 127 to 137
  // and colour this point.
  EXPECT_EQ(at(image, {70, 134}).alpha(), 0);
}

TEST(CharacterFrame, TheSecondVariantTurnsTheBodyButNotTheLineOnlyStalk) {
  const TestArt art;
  CharacterDrawing turned = drawing(art, CorvelState::unknown());
  turned.palette = CharacterPalette(2, {});
  const QImage image = frame(turned);
  ASSERT_TRUE(keepPicture(image, "frame-variant-2"));
  // The expected colour is asked of the palette itself, so this pins that the drawing applies the
  // variant to the body, not which colour the variant yields.
  EXPECT_TRUE(near(at(image, {60, 104}), opaque(turned.palette.body(TestArt::bodyHex)), 2));
  EXPECT_TRUE(near(at(image, {70, 50}), opaque(TestArt::stalkHex), 2));
}

TEST(CharacterFrame, AnInkBoostDrawsAnUnderlayOnlyWhereAPieceHasFillOrInk) {
  const TestArt art;
  CharacterDrawing boosted = drawing(art, CorvelState::unknown());
  boosted.outlineBoost = 4;
  const QImage image = frame(boosted);
  ASSERT_TRUE(keepPicture(image, "frame-boost-4"));
  // The underlay reaches (3.2 + 4) / 2 beyond the body, the band 4.5 past that.
  EXPECT_TRUE(near(at(image, {43, 84}), ink, 10));
  // The underlay adds 3.6 and the band 4.5, together 8.1, so the point 8 units out that the plain
  // frame leaves clear is now just inside the band.
  EXPECT_EQ(at(image, {38, 84}), white);
  EXPECT_EQ(at(image, {72.5, 48}), white);  // beside the stalk: no underlay
  // Without a boost there is none at all.
  EXPECT_EQ(at(frame(drawing(art, CorvelState::unknown())), {43, 84}), white);
}

TEST(CharacterFrame, CalmMotionHoldsThePiecesAndFaceButNotTheBlink) {
  const TestArt art;
  CharacterDrawing calm = drawing(art, CorvelState::trouble("x"), 0.3);
  calm.calm = true;
  const QImage first = frame(calm);
  // Calm motion asks the art for its pieces at a fixed 0.5, whatever the drawing's own t is.
  EXPECT_EQ(art.asked.back().t, 0.5);
  // Ten breaths later, with the spirals elsewhere had the motion not been calm.
  calm.t = 0.3 + 36;
  // The calm body still breathes, so the two times must be whole breaths apart, 10 * 3.6 = 36, for
  // the pictures to be equal.
  EXPECT_EQ(frame(calm), first);
  CharacterDrawing lively = calm;
  lively.calm = false;
  const QImage livelyLater = frame(lively);
  EXPECT_EQ(art.asked.back().t, 0.3 + 36);
  EXPECT_NE(livelyLater, frame(drawing(art, CorvelState::trouble("x"), 0.3)));

  // A working character breathes instead of bouncing, and still blinks.
  CharacterDrawing working = drawing(art, CorvelState::working(), 0.96 * 4.2);
  working.calm = true;
  const QImage blinking = frame(working);
  working.t = 1;
  const QImage open = frame(working);
  // This point is 3 units above the eye's centre at (57.8, 84): an open eye covers it, a shut one
  // does not.
  const QPointF aboveLeftEye(59.5, 81);
  EXPECT_TRUE(near(at(open, aboveLeftEye), ink, 10));
  // In a negative check a wider tolerance is stricter: the colour must be clearly far from ink,
  // not merely off by rounding.
  EXPECT_FALSE(near(at(blinking, aboveLeftEye), ink, 60));
  // The bubble of a calm deep sleep stands at its swell of phase 0.147.
  const QRectF bubble = CharacterDrawing::bubble({70, 84}, 2.0, true).path.boundingRect();
  // The phase is 0.5 / 3.4 = 0.147, which gives k = 0.542 and a bubble about 7.04 wide. The swell
  // runs from 0.45 to 1.1, reached at phase 0.6.
  const double k = 0.45 + 0.65 * (1 - std::cos(std::numbers::pi * (0.5 / 3.4) / 0.6)) / 2;
  EXPECT_NEAR(bubble.width(), 13 * k, 1e-9);
  // The left and bottom edges do not depend on k: the bubble grows up and to the right from its
  // corner at (78.5, 93.5).
  EXPECT_NEAR(bubble.left(), 78.5, 1e-9);
  EXPECT_NEAR(bubble.bottom(), 93.5, 1e-9);
  EXPECT_EQ(CharacterDrawing::bubble({70, 84}, 0.7, true),
            CharacterDrawing::bubble({70, 84}, 2.0, true));
}

TEST(CharacterFrame, ThePoseTurnsAndSquashesAboutTheBottomCentre) {
  TestArt art;
  art.extra.push_back(
      {Shapes::svg("M58 60 L62 60 L62 64 L58 64 Z"), 0x0000FF, false, std::nullopt, 0, false});
  const CorvelState hopping = CorvelState::needsAttention(AttentionKind::approval, "?");
  const QImage image = frame(drawing(art, hopping, 0.275));
  ASSERT_TRUE(keepPicture(image, "frame-hop-top"));
  const BodyPose pose = BodyPose::of(hopping, 0.275, false);
  const QPointF o(70, 112);
  // The order matters, because sx and sy can differ: the marker's centre (60, 62) is turned about
  // the origin first, then squashed along the upright axes, and moved last.
  const QPointF turned = QTransform().rotate(pose.rot).map(QPointF(60, 62) - o);
  const QPointF want =
      o + QPointF(pose.dx, pose.dy) + QPointF(turned.x() * pose.sx, turned.y() * pose.sy);
  // The blue marker's centre of mass near there, each pixel weighed by how much bluer than red it
  // is, which leaves out the body, the ink and the white band.
  QPointF sum;
  double mass = 0;
  for (int y = -6; y <= 6; ++y) {
    for (int x = -6; x <= 6; ++x) {
      // Samples lie on pixel centres, in a 13 by 13 window that holds the 4 by 4 marker with room
      // to spare.
      const QPointF box(std::floor(want.x()) + x + 0.5, std::floor(want.y()) + y + 0.5);
      const QColor colour = at(image, box);
      const double blue = std::max(colour.blue() - colour.red(), 0) / 255.0;
      sum += box * blue;
      mass += blue;
    }
  }
  // An unposed marker weighs about 16. Stopping here when too little blue is found also keeps the
  // divisions below from dividing by zero.
  ASSERT_GT(mass, 12);
  EXPECT_NEAR(sum.x() / mass, want.x(), 0.15);
  EXPECT_NEAR(sum.y() / mass, want.y(), 0.15);
}

TEST(CharacterFrame, AStateMixWeighsTheStatePoseUnderTheDrag) {
  const TestArt art;
  const DragPose still{.stateMix = 0};
  CharacterDrawing working = drawing(art, CorvelState::working(), 0.26);
  // Both faces are forced open so that the two states can differ by pose alone, which a mix of 0
  // must remove.
  working.fixedFace = FaceMode::open;
  CharacterDrawing asleep = drawing(art, CorvelState::asleep(), 0.26);
  asleep.fixedFace = FaceMode::open;
  working.drag = still;
  asleep.drag = still;
  EXPECT_EQ(frame(working), frame(asleep));
  CharacterDrawing undragged = drawing(art, CorvelState::working(), 0.26);
  working.drag = DragPose{.stateMix = 1};
  EXPECT_EQ(frame(working), frame(undragged));
  // Half way, half the bounce: the stalk's round end reaches 35.28 rather than 32.06.
  working.drag = DragPose{.stateMix = 0.5};
  const QImage half = frame(working);
  // At rest the stalk ends at 38.5 and at the full bounce at 32.06; half way is 35.28, so 34 is
  // still band here but stalk in the undragged frame.
  EXPECT_EQ(at(half, {70, 34}), white);
  EXPECT_TRUE(near(at(half, {70, 36}), opaque(TestArt::stalkHex), 30));
  EXPECT_TRUE(near(at(frame(undragged), {70, 34}), opaque(TestArt::stalkHex), 30));
}

TEST(CharacterFrame, ACarriedCharacterOpensItsMouthWideWhateverFaceIsForced) {
  const TestArt art;
  CharacterDrawing carried = drawing(art, CorvelState::unknown());
  carried.fixedFace = FaceMode::closed;
  // A mix of 0 keeps the state's pose from shifting the face, so the mouth can be sampled at a
  // fixed offset from its centre (70, 84).
  carried.drag = DragPose{.carried = true, .stateMix = 0};
  const QImage image = frame(carried);
  ASSERT_TRUE(keepPicture(image, "frame-carried"));
  EXPECT_TRUE(near(at(image, QPointF(70, 84) + QPointF(0, 13.18)), Palette::tongue(), 6));
  carried.drag = std::nullopt;
  EXPECT_TRUE(near(at(frame(carried), QPointF(70, 84) + QPointF(0, 9.76)), ink, 10));
}

TEST(CharacterFrame, DeepSleepAloneBringsTheBubbleAndTheBlanket) {
  const TestArt art;
  const QImage deep = frame(drawing(art, CorvelState::deepSleep(), 2.04));
  ASSERT_TRUE(keepPicture(deep, "frame-deep-sleep"));
  // 2.04 / 3.4 is phase 0.6, the top of the swell, so the 13-unit bubble is drawn at 1.1 times its
  // size and its centre lies at (85.65, 86.35).
  const QPointF bubbleCentre = QPointF(78.5, 93.5) + QPointF(6.5, -6.5) * 1.1;
  EXPECT_TRUE(near(at(deep, bubbleCentre), opaque(0xDFF3FF), 4));
  EXPECT_TRUE(near(at(deep, {60, 112}), opaque(0xC4B2FF), 2));
  EXPECT_TRUE(near(at(deep, {60, 114.5}), opaque(0xC4B2FF), 2));
  EXPECT_EQ(at(deep, {83, 84}), white);  // the dot beside the bubble

  const QImage asleep = frame(drawing(art, CorvelState::asleep(), 2.04));
  EXPECT_FALSE(near(at(asleep, bubbleCentre), opaque(0xDFF3FF), 20));
  EXPECT_FALSE(near(at(asleep, {60, 112}), opaque(0xC4B2FF), 20));
  // The art is told about deep sleep too, and plain sleep must not ask for those pieces.
  EXPECT_EQ(art.asked.back().deepSleep, false);

  // Carried, the blanket goes up with the body.
  CharacterDrawing lifted = drawing(art, CorvelState::deepSleep(), 2.04);
  lifted.drag = DragPose::lifted;
  const QImage carried = frame(lifted);
  ASSERT_TRUE(keepPicture(carried, "frame-deep-sleep-lifted"));
  EXPECT_TRUE(near(at(carried, {60, 108}), opaque(0xC4B2FF), 2));
  EXPECT_FALSE(near(at(carried, {60, 114.5}), opaque(0xC4B2FF), 20));
}

TEST(CharacterFrame, TheLandingPuffShowsOnlyBetweenItsEnds) {
  const TestArt art;
  CharacterDrawing landing = drawing(art, CorvelState::unknown());
  // Each call replaces the drag in landing, so the frame without a drag has to be taken before the
  // first call.
  const auto withPuff = [&](double puff) {
    landing.drag = DragPose{.puff = puff};
    return frame(landing);
  };
  const QImage none = frame(landing);
  EXPECT_EQ(withPuff(0), none);
  EXPECT_EQ(withPuff(1), none);
  const QImage puffing = withPuff(0.5);
  ASSERT_TRUE(keepPicture(puffing, "frame-landing-puff"));
  // The left puff at (70 - 58, 112 + 1 - 3), radius 9.5, white at half of 0.95.
  const QColor fill = at(puffing, {12, 110});
  EXPECT_NEAR(fill.alpha(), 0.95 * 0.5 * 255, 4);
  EXPECT_TRUE(near(QColor(fill.red(), fill.green(), fill.blue()), white, 4));
  EXPECT_GT(at(puffing, {12 - 9.5, 110}).alpha(), 0);
  EXPECT_EQ(at(none, {12, 110}).alpha(), 0);
}

TEST(CharacterFrame, LeavesTheCallersPainterAsItFoundIt) {
  const TestArt art;
  QImage image = transparentImage(172, 172);
  QPainter painter(&image);
  painter.translate(margin, margin);
  painter.setOpacity(0.8);
  // A lifted deep sleeper is used because it brings pose, bubble and blanket into play, giving
  // draw() much painter state to put back.
  CharacterDrawing drawn = drawing(art, CorvelState::deepSleep());
  drawn.drag = DragPose::lifted;
  drawn.draw(painter);
  EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(margin, margin));
  EXPECT_EQ(painter.opacity(), 0.8);
  EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

TEST(CharacterFrame, LooksTheSameAtTwiceTheResolution) {
  const TestArt art;
  CharacterDrawing lifted = drawing(art, CorvelState::deepSleep(), 2.04);
  lifted.drag = DragPose::lifted;
  const QImage once = frame(lifted, 1);
  const QImage twice = frame(lifted, 2);
  ASSERT_TRUE(keepPicture(twice, "frame-deep-sleep-lifted-2x"));
  // Counts the pixels of the 1x frame that differ by more than 24 from the mean of the same area
  // at 2x; fewer than 295 of the 29584 may.
  int apart = 0;
  for (int y = 0; y < 172; ++y)
    for (int x = 0; x < 172; ++x)
      apart += !near(meanPremultiplied(once, x, y), meanPremultiplied(twice, x, y), 24);
  // Only pixels on the edges of shapes differ, where one pixel sees what four see at 2×.
  EXPECT_LT(apart, 172 * 172 / 100);
  // The lifted body's left side stands at x 44.56; the band 3.5 units beyond it is white at 2×.
  EXPECT_EQ(twice.pixelColor(2 * (41 + 16) + 1, 2 * (78 + 16)), QColor(Qt::white));
}

TEST(CharacterFrame, TheOriginIsTheBottomCentreOfAllPieces) {
  const TestArt art;
  EXPECT_EQ(CharacterDrawing::origin(art.pieces(false, 0)), QPointF(70, 112));
  std::vector<CharacterPiece> pieces = art.pieces(false, 0);
  pieces.push_back({Shapes::svg("M100 100 L130 120"), std::nullopt, false, 0xFF0000, 1, false});
  // The line-only piece counts too: x now runs from 46 to 130, centre 88, and the bottom is 120.
  // Its line width adds nothing to these bounds.
  EXPECT_EQ(CharacterDrawing::origin(pieces), QPointF(88, 120));
}

}  // namespace
