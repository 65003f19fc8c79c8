/*
 * Tests the contact sheet from its parts up to the whole. The dome's curves are compared element
 * by element with curves built here, the placeholder's face and badge by their coordinates, and
 * the sheet by its layout and by pixels of a still image. Later tests show that the sheet's
 * picture doesn't follow the time passed in, and that strip variants wrap after five.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "Characters/CharacterID.h"
#include "Palette/Palette.h"
#include "PathElements.h"
#include "Picture/OffscreenImage.h"
#include "Sheets/ContactSheet.h"
#include "Sheets/ContactSheetView.h"
#include "Sheets/DomeBody.h"
#include "Sheets/DomeShine.h"
#include "Sheets/PlaceholderCharacter.h"
#include "Sheets/SheetFrame.h"
#include "View/CharacterView.h"

namespace {

// A quadratic curve as the cubic a painter path keeps, scaled by s.
std::vector<PathElement> quadratic(QPointF from, QPointF control, QPointF to, double s) {
  // A quadratic becomes an equal cubic when each control point lies two thirds of the way from an
  // end to the quadratic's control. From (22, 110) with control (14, 50), the first is (16.67,
  // 70).
  const QPointF c1 = from + 2.0 / 3.0 * (control - from);
  const QPointF c2 = to + 2.0 / 3.0 * (control - to);
  return {curveTo(c1.x() * s, c1.y() * s), curveData(c2.x() * s, c2.y() * s),
          curveData(to.x() * s, to.y() * s)};
}

TEST(DomeShapes, AreTheDesignCurvesScaledByTheWidthAlone) {
  for (const double width : {140.0, 86.0}) {
    const double s = width / 140;
    std::vector<PathElement> body = {moveTo(22 * s, 110 * s)};
    for (const auto& piece : {quadratic({22, 110}, {14, 50}, {70, 44}, s),
                              quadratic({70, 44}, {126, 50}, {118, 110}, s),
                              quadratic({118, 110}, {70, 119}, {22, 110}, s)})
      body.insert(body.end(), piece.begin(), piece.end());
    // The rectangle is three times as tall as it is wide, so a path that scaled with the height
    // would miss the expected points.
    const auto drawn = elementsOf(DomeBody().path(QRectF(0, 0, width, 3 * width)));
    // Stops here on a different count, because the loop indexes both lists by the same i.
    ASSERT_EQ(drawn.size(), body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
      EXPECT_EQ(drawn[i].type, body[i].type) << i;
      EXPECT_NEAR(drawn[i].x, body[i].x, 1e-9) << i;
      EXPECT_NEAR(drawn[i].y, body[i].y, 1e-9) << i;
    }
    std::vector<PathElement> shine = {moveTo(34 * s, 72 * s)};
    const auto curve = quadratic({34, 72}, {38, 58}, {52, 53}, s);
    shine.insert(shine.end(), curve.begin(), curve.end());
    const auto drawnShine = elementsOf(DomeShine().path(QRectF(0, 0, width, width)));
    ASSERT_EQ(drawnShine.size(), shine.size());
    for (std::size_t i = 0; i < shine.size(); ++i) {
      EXPECT_NEAR(drawnShine[i].x, shine[i].x, 1e-9) << i;
      EXPECT_NEAR(drawnShine[i].y, shine[i].y, 1e-9) << i;
    }
  }
}

TEST(PlaceholderCharacter, PlacesItsFaceAndBadgeByItsSize) {
  const PlaceholderCharacter creature{FaceMode::open, Palette::skinPudding(),
                                      CorvelState::working(), 140};
  EXPECT_DOUBLE_EQ(creature.faceScale(), 1.22);
  // The face's origin is set back from (70, 84) by 23 and 10 face units, each scaled by 1.22:
  // about (41.94, 71.8).
  EXPECT_NEAR(creature.faceOrigin().x(), 70 - 23 * 1.22, 1e-9);
  EXPECT_NEAR(creature.faceOrigin().y(), 84 - 10 * 1.22, 1e-9);
  EXPECT_DOUBLE_EQ(creature.badgeHeight(), 42);
  // The badge is 56 × 42 / 36, about 65.33, wide and ends 4 points past the right edge of the 140
  // square.
  EXPECT_NEAR(creature.badgeOrigin().x(), 140 + 4 - 56 * 42.0 / 36, 1e-9);
  EXPECT_DOUBLE_EQ(creature.badgeOrigin().y(), 2);
}

// The scale of 2 must match the factor in at(), which turns points into pixels.
QImage still(const ContactSheetView& view) {
  return *OffscreenImage::of(view, 2, ContactSheet::stillEnvironment());
}

QColor at(const QImage& image, QPointF point) {
  return image.pixelColor(static_cast<int>(point.x() * 2), static_cast<int>(point.y() * 2));
}

TEST(ContactSheetView, ShowsFacesStatesStripCellsAndMinisInPlace) {
  const ContactSheetView view(Instant(1'800'000'000), Localizer::korean());
  const QImage image = still(view);
  keepPicture(image, "contact-sheet");
  const SheetItem& layout = view.layout();

  EXPECT_TRUE(near(at(image, {4, 4}), SheetFrame::paper(), 0));
  // The tile colours repeat after six faces.
  struct TileCase {
    std::string name;
    QColor fill;
  };
  const TileCase tiles[] = {
      {"face-tile.0", QColor(0xEE, 0xFA, 0xF3)},
      {"face-tile.5", QColor(0xE3, 0xDD, 0xF1)},
      {"face-tile.6", QColor(0xEE, 0xFA, 0xF3)},
      {"face-tile.7", QColor(0xFF, 0xF8, 0xDC)},
      {"sample-tile.3", Palette::tile(CorvelState::done())},
      {"sample-tile.8", Palette::tile(CorvelState::trouble("x"))},
  };
  for (const TileCase& c : tiles) {
    const auto rect = layout.rectOf(c.name);
    ASSERT_TRUE(rect) << c.name;
    EXPECT_EQ(rect->size(), QSizeF(164, 164)) << c.name;
    // Six points in from the left edge and halfway down the 164-point tile, beside the character
    // and so on the bare fill.
    EXPECT_TRUE(near(at(image, rect->topLeft() + QPointF(6, 82)), c.fill, 1)) << c.name;
  }

  // The skins repeat after five, and the second state row carries on the count.
  struct SkinCase {
    std::string name;
    QColor skin;
  };
  // Skins go by index modulo 5: face 5 takes skin 0, samples 1 and 6 take skin 1, and sample 9
  // takes skin 4.
  const SkinCase skins[] = {
      {"face-tile.5", Palette::skinPudding()},
      {"sample-tile.1", Palette::skinMacaron()},
      {"sample-tile.6", Palette::skinMacaron()},
      {"sample-tile.9", Palette::skinIceCream()},
  };
  // The creature stands 12 points inside its tile. Its dome peaks at (70, 44), so (70, 56) is just
  // inside the crown, while the face starts near y 72.
  for (const SkinCase& c : skins) {
    const QRectF rect = *layout.rectOf(c.name);
    // The dome's crown, above the face and left of the badge.
    EXPECT_TRUE(near(at(image, rect.topLeft() + QPointF(12 + 70, 12 + 56)), c.skin, 3)) << c.name;
  }

  // Two rows of states, 176 wide columns ten apart; eight strip cells 64 wide; eleven minis.
  EXPECT_DOUBLE_EQ(layout.rectOf("sample-tile.1")->left() - layout.rectOf("sample-tile.0")->left(),
                   186);
  // Sample 6 starts the second row, directly under sample 0 and below the first row's name tag.
  EXPECT_DOUBLE_EQ(layout.rectOf("sample-tile.6")->left(), layout.rectOf("sample-tile.0")->left());
  EXPECT_GT(layout.rectOf("sample-tile.6")->top(), layout.rectOf("name-tag.0")->bottom());
  for (int i = 0; i < 8; ++i)
    EXPECT_DOUBLE_EQ(layout.rectOf("strip-cell." + std::to_string(i))->width(), 64) << i;
  // A step equal to the cell width means that the strip's cells touch.
  EXPECT_DOUBLE_EQ(layout.rectOf("strip-cell.1")->left() - layout.rectOf("strip-cell.0")->left(),
                   64);
  EXPECT_EQ(layout.rectOf("mini.10")->size(), QSizeF(86, 86));
}

TEST(ContactSheetView, DrawsTheSameHoursApart) {
  const QImage first = still(ContactSheetView(Instant(1'800'000'000), Localizer::korean()));
  // The second time is 18002.5 seconds later, so both the hour and the fraction of a second
  // differ, yet the images must match exactly.
  const QImage later =
      still(ContactSheetView(Instant(1'800'000'000 + 5 * 3600.5), Localizer::korean()));
  EXPECT_EQ(first, later);
}

TEST(ContactSheetView, StripCellsPastTheFifthDrawTheFirstVariantsAgain) {
  const auto drawn = CharacterID::drawn();
  const auto picture = [](CharacterAssignment assignment, const CorvelState& state) {
    QImage image = transparentImage(100, 100, 2);
    QPainter painter(&image);
    // A 64-point view at (18, 18) is centred in the 100-point image: 18 + 64 + 18.
    CharacterView(assignment, state, 64)
        .paint(painter, {18, 18}, 1000.5, ContactSheet::stillEnvironment());
    painter.end();
    return image;
  };
  // Character and state stay the same on both sides; only the variant differs, 5 to 7 against 0 to
  // 2.
  for (std::size_t i = 5; i < 8; ++i) {
    const CorvelState& state = ContactSheetView::stripSamples()[i].state;
    EXPECT_EQ(picture({drawn[i], static_cast<std::int64_t>(i)}, state),
              picture({drawn[i], static_cast<std::int64_t>(i - 5)}, state))
        << i;
  }
  EXPECT_EQ(ContactSheetView::stripSamples()[7].state, CorvelState::scheduled(Instant(1797232320)));
}

}  // namespace
