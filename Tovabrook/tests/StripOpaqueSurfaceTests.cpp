#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Palette/Palette.h"
#include "Strip/Picture/OverlayView.h"
#include "Strip/Picture/SpeechBubble.h"
#include "Strip/Picture/StripFoldBadge.h"
#include "Strip/Picture/StripFoldButton.h"
#include "Strip/Picture/StripHintPill.h"
#include "StripFixture.h"
#include "SurfaceChecks.h"
#include "WidgetPictures.h"

namespace {

// One of the strip's parts that casts a shadow, drawn for a surface into a 160 × 100 picture; none
// shows anything translucent of its own away from what it covers.
struct Part {
  std::string name;
  std::function<void(QPainter&, Surface)> paint;

  friend void PrintTo(const Part& part, std::ostream* out) { *out << part.name; }
};

ArtEnvironment on(Surface surface) {
  ArtEnvironment environment;
  environment.surface = surface;
  return environment;
}

std::vector<Part> parts() {
  return {
      {"SpeechBubble",
       [](QPainter& painter, Surface surface) {
         SpeechBubble{"허락이 필요해요", true, 2, 30.0, std::nullopt}.paint(painter, {20, 30},
                                                                            nullptr, surface);
       }},
      {"KeptSpeechBubble",
       [](QPainter& painter, Surface surface) {
         static ShadowLayer::Kept kept;
         SpeechBubble{"허락이 필요해요", false, 0, std::nullopt, std::nullopt}.paint(
             painter, {20, 30}, &kept, surface);
       }},
      {"HintPill",
       [](QPainter& painter, Surface surface) {
         static ShadowLayer::Kept kept;
         StripHintPill{"3명 숨김", AppTheme::dessert, 1}.paint(painter, QRectF(40, 20, 64, 32),
                                                               &kept, surface);
       }},
      {"DessertFoldButton",
       [](QPainter& painter, Surface surface) {
         StripFoldButton(AppTheme::dessert, true, true)
             .paint(painter, QRectF(50, 20, 40, 40), 0.3, on(surface));
       }},
      {"PlainFoldButton",
       [](QPainter& painter, Surface surface) {
         StripFoldButton(AppTheme::serious, true, true)
             .paint(painter, QRectF(50, 20, 40, 40), 0.3, on(surface));
       }},
      // Without motion, so that its corner count has no fading ring round it.
      {"FoldBadge",
       [](QPainter& painter, Surface surface) {
         ArtEnvironment still = on(surface);
         still.reduceMotion = true;
         StripFoldBadge({3, 1, {CharacterID::pudding, CharacterID::donut}}, AppTheme::dessert, 1)
             .paint(painter, QRectF(20, 30, 110, 36), 0.3, still);
       }},
  };
}

QImage drawn(const Part& part, Surface surface) {
  QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  part.paint(painter, surface);
  painter.end();
  return image;
}

class StripOpaqueSurface : public ::testing::TestWithParam<Part> {};

// Drawn first for the opaque surface, then for the blended one, so that what a part keeps for
// one is not drawn for the other.
TEST_P(StripOpaqueSurface, CastsNoShadowAndLeavesTheRestAsItIs) {
  const Part& part = GetParam();
  const QImage opaque = drawn(part, Surface::opaque);
  const QImage blended = drawn(part, Surface::blended);
  ASSERT_TRUE(keepWidgetPicture(opaque, "opaque-surface-" + part.name));
  EXPECT_GT(SurfaceChecks::farFromCovered(blended, 2), 0) << "the blended part's shadow";
  EXPECT_EQ(SurfaceChecks::farFromCovered(opaque, 2), 0);
  EXPECT_LE(SurfaceChecks::largestChangeWhereCovered(opaque, blended),
            Palette::stickerShadow().alpha());
}

INSTANTIATE_TEST_SUITE_P(Strip, StripOpaqueSurface, ::testing::ValuesIn(parts()),
                         [](const ::testing::TestParamInfo<Part>& part) {
                           return part.param.name;
                         });

// The whole strip hands its surface to each of its parts: on the opaque surface nothing shows
// beyond the antialiasing of the parts' edges, where the blended strip has its shadows.
TEST(StripOpaqueSurface, TheStripHandsItsSurfaceToEveryPart) {
  using StripFixture::friendNamed;
  OverlayContent strip = StripFixture::content(
      {friendNamed("a", "하늘", CorvelState::asleep()),
       friendNamed("b", "바다", CorvelState::needsAttention(AttentionKind::approval, "허락?"),
                   CharacterID::macaron),
       friendNamed("c", "Sol", CorvelState::done(), CharacterID::donut)},
      AppTheme::dessert, StripFixture::bottomDock, -1, 4, {64, 32});
  strip.showFoldButton = true;
  const QImage blended = OverlayView::picture(strip, {}, StripFixture::now, 2);
  strip.environment.surface = Surface::opaque;
  const QImage opaque = OverlayView::picture(strip, {}, StripFixture::now, 2);
  ASSERT_TRUE(keepWidgetPicture(opaque, "strip-opaque-surface"));
  EXPECT_GT(SurfaceChecks::farFromCovered(blended, 2), 0) << "the blended strip's shadows";
  EXPECT_EQ(SurfaceChecks::farFromCovered(opaque, 2), 0);
  EXPECT_LE(SurfaceChecks::largestChangeWhereCovered(opaque, blended),
            Palette::stickerShadow().alpha());
}

}  // namespace
