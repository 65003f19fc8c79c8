/*
 * Checks the character sheet twice over: by the named rectangles of its layout, and by pixels of
 * the sheet drawn offscreen at scale 2. The layout gives positions in points, so pixel tests
 * double them before they crop or sample. The fixed tables behind the mini row and the drag cards
 * are checked directly at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "ArtImages.h"
#include "Characters/CharacterID.h"
#include "Palette/Palette.h"
#include "Picture/OffscreenImage.h"
#include "Sheets/CharacterSheetView.h"
#include "Sheets/ContactSheet.h"

namespace {

std::string cell(int row, int k) {
  return "grid-cell." + std::to_string(row) + "." + std::to_string(k);
}

TEST(CharacterSheetView, LaysOutTwentyOneRowsOfElevenCells) {
  const CharacterSheetView view(Localizer::korean());
  const SheetItem& layout = view.layout();
  // Indices start at 0, so (20, 10) is the last cell of 21 rows by 11; one step further in either
  // direction has no rectangle.
  EXPECT_EQ(layout.rectOf(cell(20, 10))->size(), QSizeF(160, 164));
  EXPECT_FALSE(layout.rectOf(cell(21, 0)));
  EXPECT_FALSE(layout.rectOf(cell(1, 11)));
  // Name column 70 wide, then tiles of 160 × 164, eight apart.
  EXPECT_DOUBLE_EQ(layout.rectOf(cell(1, 1))->left() - layout.rectOf(cell(1, 0))->left(), 78);
  EXPECT_DOUBLE_EQ(layout.rectOf(cell(2, 1))->top() - layout.rectOf(cell(1, 1))->top(), 172);
  // Five cards of five variants in four rows.
  EXPECT_EQ(layout.rectOf("variants-row.0")->width(), 5 * 420 + 4 * 22);
  EXPECT_TRUE(layout.rectOf("variants-row.3"));
  EXPECT_FALSE(layout.rectOf("variants-row.4"));
  // The variants row sets the width: 5 × 420 + 4 × 22 = 2188, and the sheet adds 56 to it.
  EXPECT_EQ(view.size().width(), 2188 + 56);
}

TEST(CharacterSheetView, TheMiniRowRepeatsTheFirstFiveWithTheNextVariant) {
  const QImage image = *OffscreenImage::of(CharacterSheetView(Localizer::korean()), 2,
                                           ContactSheet::stillEnvironment());
  keepPicture(image, "character-sheet");
  const CharacterSheetView view(Localizer::korean());
  // The view drawn above and this one have the same layout, so rectangles from here find their
  // place in that image.
  const auto crop = [&](const std::string& name) {
    return image.copy(QRectF(view.layout().rectOf(name)->topLeft() * 2, QSizeF(172, 172)).toRect());
  };
  // Mini 5 is the first character in variant 1 while mini 0 is variant 0, in other states.
  EXPECT_NE(crop("mini.0"), crop("mini.5"));
  // The tiles stand on their state's colour: done is the third state.
  const QRectF done = *view.layout().rectOf(cell(1, 3));
  // Samples 8 pixels, or 4 points, in from the left edge at half height, where the tile shows
  // beside the character.
  EXPECT_TRUE(near(image.pixelColor(static_cast<int>(done.left() * 2 + 8),
                                    static_cast<int>(done.center().y() * 2)),
                   Palette::tile(CorvelState::done()), 1));
  // Each drag card holds its character in four different poses, 86 + 2 × 14 apart.
  for (int a = 0; a < 3; ++a) {
    const QPointF card = view.layout().rectOf("drag-card." + std::to_string(a))->topLeft() * 2;
    // Poses start 8 points into the card. A crop is 228 pixels, 114 points, and the step of 248
    // leaves 10 points between neighbours.
    const auto pose = [&](int k) {
      return image.copy(QRectF(card + QPointF(16 + k * 248, 16), QSizeF(228, 228)).toRect());
    };
    // Only the first pose is compared with the others, not those with each other.
    for (int k = 1; k < 4; ++k) EXPECT_NE(pose(0), pose(k)) << a << " " << k;
  }
  // The drag cards stand on working, drowsy and long-running tiles.
  const CorvelState tiles[] = {CorvelState::working(), CorvelState::drowsy(),
                               CorvelState::longRunning()};
  for (int a = 0; a < 3; ++a) {
    const QRectF card = *view.layout().rectOf("drag-card." + std::to_string(a));
    EXPECT_TRUE(near(image.pixelColor(static_cast<int>(card.left() * 2 + 6),
                                      static_cast<int>(card.center().y() * 2)),
                     Palette::tile(tiles[a]), 1))
        << a;
  }
}

TEST(CharacterSheetView, TheMiniEntriesPastTheFifthRepeatTheFirstFiveInVariantOne) {
  const auto drawn = CharacterID::drawn();
  // Entry 7, for example, is the third character, drawn[2], in variant 1.
  for (std::size_t a = 0; a < 10; ++a)
    EXPECT_EQ(CharacterSheetView::miniAssignment(a),
              (CharacterAssignment{drawn[a % 5], a < 5 ? 0 : 1}))
        << a;
}

TEST(CharacterSheetView, DragPosesAreTheFourFixedOnes) {
  const auto& poses = CharacterSheetView::dragPoses();
  EXPECT_EQ(poses[0], (DragPose{.carried = true, .lift = 1.06, .rise = 5, .stateMix = 0}));
  // The second and third poses lean by the same angle to opposite sides.
  EXPECT_EQ(poses[1].tilt, -12);
  EXPECT_EQ(poses[2].tilt, 12);
  EXPECT_EQ(poses[1].bob, -2);
  EXPECT_EQ(poses[3],
            (DragPose{.carried = false, .sx = 1.1, .sy = 0.9, .puff = 0.35, .stateMix = 0}));
}

}  // namespace
