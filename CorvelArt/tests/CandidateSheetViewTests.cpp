/*
 * Checks the sheets' layouts by asking for the rectangles of named items, without comparing
 * pixels. A missing rectangle means the item was not laid out, which is how the row and silhouette
 * counts are tested.
 */
#include <string>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

#include "ArtImages.h"
#include "Picture/OffscreenImage.h"
#include "Sheets/CandidateDetailView.h"
#include "Sheets/CandidateSheetView.h"
#include "Sheets/ContactSheet.h"
#include "Text/ArtFonts.h"

namespace {

// Row 0 holds the column titles, so the pictures start at row 1.
std::string cell(int row, int k) {
  return "grid-cell." + std::to_string(row) + "." + std::to_string(k);
}

TEST(CandidateSheetView, WithoutCandidatesShowsTheHeaderFourComparisonRowsAndTwentySilhouettes) {
  const CandidateSheetView view({}, Localizer::korean());
  const SheetItem& layout = view.layout();
  EXPECT_TRUE(layout.rectOf(cell(4, 7)));
  EXPECT_FALSE(layout.rectOf(cell(5, 0)));
  EXPECT_TRUE(layout.rectOf("silhouette.19"));
  EXPECT_FALSE(layout.rectOf("silhouette.20"));
  // Two characters and four clear fillers keep the last cell in the eighth column.
  EXPECT_EQ(layout.rectOf(cell(4, 3))->size(), QSizeF(1, 1));
  EXPECT_DOUBLE_EQ(layout.rectOf(cell(4, 7))->left(), layout.rectOf(cell(1, 7))->left());
  // The column titles stand centred over their tiles.
  EXPECT_DOUBLE_EQ(layout.rectOf(cell(0, 2))->center().x(),
                   layout.rectOf(cell(1, 2))->center().x());
  EXPECT_EQ(layout.rectOf("silhouette.0")->width(), 72);

  const CandidateSheetView one({CharacterID::takoyaki}, Localizer::korean());
  // One candidate adds a fifth picture row and a silhouette with index 20, the twenty-first.
  EXPECT_GT(one.layout().rectOf("title")->width(), 0);
  EXPECT_TRUE(one.layout().rectOf(cell(5, 7)));
  EXPECT_TRUE(one.layout().rectOf("silhouette.20"));
}

TEST(CandidateSheetView, ShowsTheCountInItsTitleThroughTheLookup) {
  // The Korean text with its `%lld` is the lookup key, so changing the title's wording in the view
  // means changing it here too.
  const Localizer english = Localizer::english(
      {{"토바브룩 · 새 친구 %lld명 (승인 전)", "Tovabrook · %lld new friends (before approval)"}});
  const QFontMetricsF metrics(
      ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::heavy, 24));
  // The layout gives a width and not the text, so titles are compared by width. This works only
  // while the font here matches the view's.
  const auto width = [&](const char* text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text));
  };
  EXPECT_DOUBLE_EQ(CandidateSheetView({}, english).layout().rectOf("title")->width(),
                   width("Tovabrook · 0 new friends (before approval)"));
  EXPECT_DOUBLE_EQ(
      CandidateSheetView({CharacterID::takoyaki, CharacterID::dango}, Localizer::korean())
          .layout()
          .rectOf("title")
          ->width(),
      width("토바브룩 · 새 친구 2명 (승인 전)"));
  const QImage image =
      *OffscreenImage::of(CandidateSheetView({CharacterID::takoyaki, CharacterID::dango}, english),
                          1, ContactSheet::stillEnvironment());
  // Keeps the picture to look at; nothing is asserted about it.
  keepPicture(image, "candidate-sheet-two");
}

TEST(CandidateDetailView, PadsEachCharacterByATenthOfItsSize) {
  const CandidateDetailView view(CharacterID::takoyaki, 280);
  for (int k = 0; k < 4; ++k) {
    const QRectF tile = *view.layout().rectOf("tile." + std::to_string(k));
    const QRectF character = *view.layout().rectOf("character." + std::to_string(k));
    // A tenth of 280 is 28 on each side, so the tile is 280 + 56 = 336.
    EXPECT_EQ(character.topLeft() - tile.topLeft(), QPointF(28, 28)) << k;
    EXPECT_EQ(tile.size(), QSizeF(336, 336)) << k;
  }
  // Across: 1344 for the tiles, 72 for three gaps and 56 at the edges, 1472 in all. Down: 336 + 56
  // = 392.
  EXPECT_EQ(view.size(), QSizeF(4 * 336 + 3 * 24 + 56, 336 + 56));
}

}  // namespace
