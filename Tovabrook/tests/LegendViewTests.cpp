/*
 * Checks the legend sheet, which explains ten states in a fixed order, in both looks. The rows are
 * public, so a test can compare a row's state, picture, label and meaning without searching the
 * widget tree. Pictures differ by look: a dessert character in one, a session tile in the other.
 * The remaining tests cover growth with longer text, the keys that dismiss the sheet, and drawing
 * it without ever showing it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include "Art/CharacterPlace.h"
#include "Art/CharacterWidget.h"
#include "Art/SeriousTileWidget.h"
#include "Corvel/LegendView.h"
#include "L10n/Localizer.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/ThemeFont.h"
#include "WidgetPictures.h"

namespace {

using Kind = CorvelState::Kind;

const CharacterAssignment sample{CharacterID::pudding, 0};

// needsAttention stands twice because its two reasons have a row each: approval at index 2, answer
// at index 3.
const std::vector<Kind> legendOrder{
    Kind::newFriend, Kind::working, Kind::needsAttention, Kind::needsAttention, Kind::done,
    Kind::drowsy,    Kind::asleep,  Kind::deepSleep,      Kind::trouble,        Kind::unknown};

TEST(LegendView, TenStatesInOrderEachWithTheSampleDessertOrTheSessionTile) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    const LegendView view(theme, sample, {});
    EXPECT_EQ(view.width(), 400);
    EXPECT_EQ(view.title()->text().toStdString(),
              theme == AppTheme::dessert ? "친구 모습 뜻" : "상태 뜻");
    EXPECT_EQ(view.title()->font(), themeFont(theme, 17, ArtFonts::Weight::heavy));
    ASSERT_EQ(view.rows().size(), legendOrder.size());
    for (std::size_t i = 0; i < legendOrder.size(); ++i) {
      const LegendView::Row& row = view.rows()[i];
      EXPECT_EQ(row.state.kind(), legendOrder[i]) << i;
      EXPECT_EQ(row.label->text().toStdString(), row.state.label(Localizer::current(), theme));
      EXPECT_TRUE(row.meaning->wordWrap());
      if (theme == AppTheme::dessert) {
        // In the dessert look the picture is the character's place itself; in the serious look it
        // is a holder with the tile somewhere inside, hence findChild. Both are 52 wide.
        const auto* place = qobject_cast<CharacterPlace*>(row.picture);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->size(), QSize(52, 42));
        EXPECT_EQ(place->character()->accessibleName().toStdString(),
                  CharacterView::accessibilityLabel(sample, row.state));
      } else {
        const auto* tile = row.picture->findChild<SeriousTileWidget*>();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(row.picture->width(), 52);
        EXPECT_EQ(tile->tile().name, "Session");
        EXPECT_EQ(tile->tile().state, row.state);
        EXPECT_EQ(tile->tile().size, 28);
        EXPECT_TRUE(tile->tile().showsDot);
      }
    }
    // Index 5 is the drowsy row.
    EXPECT_EQ(view.rows()[5].meaning->text().toStdString(), "마친 지 10분이 지났어요")
        << "the default drowsy time, whatever the user set";
    const LegendView::Row& approval = view.rows()[2];
    const LegendView::Row& answer = view.rows()[3];
    EXPECT_EQ(approval.state.attention(), AttentionKind::approval);
    EXPECT_EQ(answer.state.attention(), AttentionKind::answer);
    EXPECT_NE(approval.meaning->text(), answer.meaning->text());
  }
}

// A meaning wider than its room goes on over as many lines as it needs, at the fixed width, and
// the sheet grows to hold them.
TEST(LegendView, AMeaningWrapsAndIsNeverCut) {
  LegendView view(AppTheme::dessert, sample, {});
  view.resize(view.sizeHint());
  view.show();
  const int before = view.height();
  QLabel& meaning = *view.rows()[2].meaning;
  meaning.setText(meaning.text().repeated(4));
  // The longer text only posts a layout request. It has to be delivered before sizeHint() is asked
  // again, or the old height would come back; the second call settles the rows after the resize.
  QApplication::processEvents();
  view.resize(view.sizeHint());
  QApplication::processEvents();
  EXPECT_EQ(view.width(), 400);
  // The label may sit inside nested widgets, so its corner goes through global coordinates to
  // reach the view's.
  EXPECT_LE(view.mapFromGlobal(meaning.mapToGlobal(meaning.rect().bottomRight())).x(),
            400 - LegendView::padding);
  EXPECT_GE(meaning.height(), meaning.heightForWidth(meaning.width()));
  EXPECT_GE(meaning.height(), 3 * meaning.fontMetrics().lineSpacing());
  // One line growing to at least three adds at least two line heights to the sheet.
  EXPECT_GE(view.height(), before + 2 * meaning.fontMetrics().lineSpacing());
}

TEST(LegendView, ReturnDismissesAndEscapeDoesNothing) {
  int dismissed = 0;
  LegendView view(AppTheme::serious, sample, [&] { ++dismissed; });
  view.show();
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(dismissed, 0);
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(dismissed, 1);
  // The button and the Return key end in the same callback, so the count goes on from 1 to 2.
  view.closeButton()->click();
  EXPECT_EQ(dismissed, 2);
}

// Drawn into an image without ever being shown, as the renderer draws it: every picture in its
// row, over no background of its own.
TEST(LegendView, DrawsIntoAnImageWithoutAWindow) {
  useLightLook();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    LegendView view(theme, sample, {});
    // Without a window nothing gives the view a size, so it takes its own hint before it is drawn.
    view.resize(view.sizeHint());
    const QImage image = renderOverWhite(view, 2);
    keepWidgetPicture(image, "legend-" + std::string(toString(theme)));
    EXPECT_TRUE(closeTo(pointColour(image, 4, 4), Qt::white)) << "no background";
    for (const LegendView::Row& row : view.rows()) {
      const QRect box(row.picture->mapTo(&view, QPoint()), row.picture->size());
      EXPECT_GE(box.top(), 0);
      if (theme == AppTheme::serious) {
        const auto* tile = row.picture->findChild<SeriousTileWidget*>();
        // The coloured square need not start at the tile widget's corner, so its offset is added,
        // then 4 more each way to get inside the edge.
        const QPointF inside =
            QPointF(tile->mapTo(&view, QPoint())) + tile->square().topLeft() + QPointF(4, 4);
        EXPECT_TRUE(closeTo(pointColour(image, inside.x(), inside.y()),
                            SeriousPalette::tile(row.state), 10))
            << row.label->text().toStdString();
      } else {
        // Counts samples that are clearly not white, on every second pixel. A place of 52 by 42
        // gives 26 * 21 = 546 samples, so more than 40 asks for a real drawing without fixing its
        // shape.
        int painted = 0;
        for (int x = box.left(); x < box.right(); x += 2)
          for (int y = box.top(); y < box.bottom(); y += 2)
            if (!closeTo(pointColour(image, x, y), Qt::white, 20)) ++painted;
        EXPECT_GT(painted, 40) << "the dessert in " << row.label->text().toStdString();
      }
    }
  }
}

}  // namespace
