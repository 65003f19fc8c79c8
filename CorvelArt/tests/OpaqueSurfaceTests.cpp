/*
 * Draws the same artwork for an opaque and for a blended surface and compares the two pictures.
 * The list of drawings feeds a parameterised test, which renders each entry onto a fresh
 * transparent image per surface. Paint far from the covered pixels counts as shadow: the blended
 * picture must have some and the opaque one none.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include "ArtImages.h"
#include "Badges/StateBadge.h"
#include "Characters/CharacterID.h"
#include "Paint/Sticker.h"
#include "Paint/Surface.h"
#include "Palette/Palette.h"
#include "SurfaceChecks.h"
#include "Tiles/SeriousTile.h"
#include "View/CharacterFrames.h"
#include "View/CharacterView.h"

namespace {

// One of the art's drawings that casts a shadow, drawn for a surface into a 120-point square; none
// shows anything translucent of its own away from what it covers.
struct Drawing {
  std::string name;
  std::function<void(QPainter&, Surface)> paint;

  // GoogleTest finds this through the argument's type and prints the name for a failing parameter
  // instead of the object's raw bytes.
  friend void PrintTo(const Drawing& drawing, std::ostream* out) { *out << drawing.name; }
};

ArtEnvironment on(Surface surface, bool calm) {
  ArtEnvironment environment;
  environment.calmMotion = calm;
  environment.surface = surface;
  return environment;
}

CharacterView donut() { return {{CharacterID::donut, 0}, CorvelState::done(), 64}; }

std::vector<Drawing> drawings() {
  // Kept frames shared by both surfaces' paints: each must keep a picture of its own.
  auto frames = std::make_shared<CharacterFrames>();
  return {
      {"Character",
       [](QPainter& painter, Surface surface) {
         donut().paint(painter, {28, 28}, 10.2, on(surface, false));
       }},
      {"CharacterUnderItsBlanket",
       [](QPainter& painter, Surface surface) {
         const CharacterView sleeper({CharacterID::donut, 0}, CorvelState::deepSleep(), 64);
         sleeper.paint(painter, {28, 28}, 10.2, on(surface, false));
       }},
      {"CharacterFromKeptFrames",
       [frames](QPainter& painter, Surface surface) {
         // The closure holds its own share of the frames, so the raw pointer stays valid after
         // drawings() has returned, and copies of the Drawing use the same frames.
         donut().paint(painter, {28, 28}, 10.2, on(surface, true), frames.get());
       }},
      {"StateBadge",
       [](QPainter& painter, Surface surface) {
         // The translation is not undone, which is harmless because drawn() makes a new painter
         // for each picture.
         painter.translate(30, 40);
         StateBadge::canvas(painter, CorvelState::done(), 36, 0.4, surface);
       }},
      {"PlainTile",
       [](QPainter& painter, Surface surface) {
         SeriousTile{"AB", CorvelState::working(), 44, true}.paint(painter, {30, 30}, 0,
                                                                   std::nullopt, surface);
       }},
      {"Sticker",
       [](QPainter& painter, Surface surface) {
         Sticker::sticker(
             painter, QRectF(30, 30, 50, 40),
             [](QPainter& layer) {
               layer.fillRect(QRectF(30, 30, 50, 40), QColor(0x22, 0x88, 0xDD));
             },
             surface);
       }},
  };
}

QImage drawn(const Drawing& drawing, Surface surface) {
  QImage image = transparentImage(120, 120, 2);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing.paint(painter, surface);
  painter.end();
  return image;
}

// Empty because it only ties the test to its parameter type.
class OpaqueSurface : public ::testing::TestWithParam<Drawing> {};

// Drawn first for the opaque surface, then for the blended one, as a host that changes surface
// would.
TEST_P(OpaqueSurface, CastsNoShadowAndLeavesTheRestAsItIs) {
  const Drawing& drawing = GetParam();
  const QImage opaque = drawn(drawing, Surface::opaque);
  const QImage blended = drawn(drawing, Surface::blended);
  ASSERT_TRUE(keepPicture(opaque, "opaque-surface-" + drawing.name));
  // Without this check, a drawing that never cast a shadow would pass the next one and prove
  // nothing.
  EXPECT_GT(SurfaceChecks::farFromCovered(blended, 2), 0) << "the blended drawing's shadow";
  EXPECT_EQ(SurfaceChecks::farFromCovered(opaque, 2), 0);
  // The pictures may differ where they are covered, since a shadow can show through partly covered
  // edge pixels, but by no more than the shadow colour's own alpha.
  EXPECT_LE(SurfaceChecks::largestChangeWhereCovered(opaque, blended),
            Palette::stickerShadow().alpha());
}

// Names become part of the test names, so each must be unique and use only letters, digits and
// underscores; the kept pictures are named after them too.
INSTANTIATE_TEST_SUITE_P(Art, OpaqueSurface, ::testing::ValuesIn(drawings()),
                         [](const ::testing::TestParamInfo<Drawing>& drawing) {
                           return drawing.param.name;
                         });

}  // namespace
