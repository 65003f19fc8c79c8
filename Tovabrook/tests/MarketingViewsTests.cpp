/*
 * Tests the composed marketing pictures: the hero desktop, the strip, the menu and the chart of
 * states. Each picture is a layout item built from a sample model or from the sample friends, and
 * the pixel tests render it through SheetPicture with the still environment. Building the hero
 * also sets the model's selection, so that call changes the model and does more than read it. The
 * strip's pointer is looked up by friend id and exists just while that friend has a cell.
 */
#include <string>

#include <gtest/gtest.h>

#include "Palette/Palette.h"
#include "Picture/OffscreenImage.h"
#include "Render/Marketing.h"
#include "Render/MarketingViews.h"
#include "Render/SheetPicture.h"
#include "Render/StillPicture.h"
#include "Samples/SampleCorvel.h"
#include "Style/Theme.h"
#include "WidgetPictures.h"

namespace {

const Instant now{1'797'230'000};

TEST(MarketingViews, StandAtTheirCanvasSizes) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  AppModel& model = sample->model();
  EXPECT_EQ(Marketing::hero(model, now).size(), QSizeF(1440, 900));
  EXPECT_EQ(Marketing::strip(model).size(), QSizeF(1000, 262));
  // Only the width is fixed here; the height is left open.
  EXPECT_EQ(Marketing::menu(model, now).size().width(), 470);
  EXPECT_EQ(Marketing::states(now).size(), QSizeF(788, 800));
}

TEST(MarketingViews, TheHeroShowsTheFriendThatWaitsForAnApproval) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  AppModel& model = sample->model();
  // The result is dropped because the call is wanted for its effect on the selection.
  Marketing::hero(model, now);
  ASSERT_TRUE(model.selectedFriend());
  EXPECT_EQ(model.selectedFriend()->id, SampleCorvel::approvalID);
}

TEST(MarketingViews, PointsAtTheDoneFriendOfTheStripOnlyWhileItHasACell) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  MarketingStrip shown = Marketing::stripOf(sample->model());
  EXPECT_EQ(shown.hovered, Marketing::stripTargetID);
  // The position in friends is also the cell's index. The search below relies on the target being
  // among the sample's friends.
  std::size_t target = 0;
  while (shown.friends[target].id != Marketing::stripTargetID) ++target;
  EXPECT_EQ(Marketing::stripPointer(shown), shown.pointerTip(target, {6, 4}));
  // Two empty results would pass the comparison above, so this makes sure that there is a pointer.
  EXPECT_TRUE(Marketing::stripPointer(shown));

  // A canvas too narrow for the target's cell: no pointer, never a look past the cells.
  MarketingStrip narrow = shown;
  narrow.canvas = {100, 262};
  // Confirms the setup: the target's index lies at or past the number of cells, so it has none on
  // this canvas.
  ASSERT_LE(narrow.placement().cells.size(), target);
  EXPECT_FALSE(Marketing::stripPointer(narrow));

  // Here the canvas has its full width but the friend itself is gone, which must also give no
  // pointer.
  MarketingStrip without = shown;
  std::erase_if(without.friends,
                [](const Friend& one) { return one.id == Marketing::stripTargetID; });
  EXPECT_FALSE(Marketing::stripPointer(without));
}

TEST(MarketingViews, EachStateCardShowsItsTileAndTheFirstLineOfItsSentence) {
  const std::optional<QImage> image =
      OffscreenImage::of(SheetPicture{Marketing::states(now)}, 1, Marketing::stillEnvironment());
  ASSERT_TRUE(image);
  keepWidgetPicture(*image, "marketing-states");
  // The chart is expected to show these friends in this order, three to a row.
  const std::vector<Friend> friends = SampleCorvel::chartFriends(now);
  for (std::size_t i = 0; i < friends.size(); ++i) {
    // Cards repeat every 250 across and every 254 down from a margin of 28. For i = 4, column 1
    // and row 1, the card starts at (278, 282), its tile is probed at (290, 322) and its border at
    // (278, 400).
    const double left = 28 + 250.0 * static_cast<double>(i % 3);
    const double top = 28 + 254.0 * static_cast<double>(i / 3);
    EXPECT_TRUE(closeTo(image->pixelColor(int(left + 12), int(top + 40)),
                        Palette::tile(friends[i].state), 2))
        << i;
    // The ink border at the card's left edge.
    EXPECT_TRUE(closeTo(image->pixelColor(int(left), int(top + 118)), Theme::ink(), 40)) << i;
  }
  // A point inside the margin of 28, where the sheet's own ground shows.
  EXPECT_TRUE(closeTo(image->pixelColor(10, 10), QColor(255, 250, 246), 1));
}

TEST(MarketingViews, DrawTheHeroAndTheStripOnTheMadeUpDesktop) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  AppModel& model = sample->model();
  const std::optional<QImage> hero = OffscreenImage::of(SheetPicture{Marketing::hero(model, now)},
                                                        1, Marketing::stillEnvironment());
  ASSERT_TRUE(hero);
  keepWidgetPicture(*hero, "marketing-hero");
  // The window's title bar, its toolbar's filter group, and the menu bar's frosted top.
  EXPECT_TRUE(closeTo(hero->pixelColor(720, 79), QColor(0xFB, 0xF7, 0xF8), 1));
  // y = 15 is the middle of the menu bar, which must not have the title bar's colour.
  EXPECT_FALSE(closeTo(hero->pixelColor(720, 15), QColor(0xFB, 0xF7, 0xF8), 3));

  // Read from the same model as the picture below, so the tip computed from it falls where the
  // arrow is drawn.
  const MarketingStrip shown = Marketing::stripOf(model);
  const std::optional<QImage> strip =
      OffscreenImage::of(SheetPicture{Marketing::strip(model)}, 2, Marketing::stillEnvironment());
  ASSERT_TRUE(strip);
  keepWidgetPicture(*strip, "marketing-strip-picture");
  const Point tip = *Marketing::stripPointer(shown);
  // The arrow's black body just inside its tip, on the hovered friend.
  EXPECT_LT(pointColour(*strip, tip.x + 1.5, tip.y + 6).lightness(), 60);
}

}  // namespace
