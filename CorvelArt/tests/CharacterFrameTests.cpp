#include <gtest/gtest.h>

#include "Drawing/CharacterDrawing.h"
#include "Palette/Palette.h"
#include "TestArt.h"

namespace {

const QColor white = opaque(0xFFFFFF);
const QColor ink = opaque(Palette::inkHex);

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
  EXPECT_TRUE(near(QColor(shadow.red(), shadow.green(), shadow.blue()), opaque(0x5A2D48), 12))
      << shadow.name().toStdString();
  // The band reaches 4.5 units beyond the path, less than 8.
  EXPECT_EQ(at(image, {43, 84}), white);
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

}  // namespace
