#include <memory>

#include <gtest/gtest.h>

#include <QWidget>

#include "Art/ArtEnvironmentHolder.h"
#include "Art/SeriousTileWidget.h"
#include "ManualScheduler.h"
#include "Motion/ArtTime.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "WidgetPictures.h"

namespace {

TEST(SeriousTileWidget, IsTheTileAtItsOwnSizeNamedByItsLabel) {
  const SeriousTileWidget widget({"보리 세션", CorvelState::asleep(), 28, false});
  EXPECT_EQ(widget.size(), QSize(28, 28));
  EXPECT_EQ(widget.square(), QRectF(0, 0, 28, 28));
  EXPECT_EQ(
      widget.accessibleName().toStdString(),
      SeriousTile::accessibilityText("보리 세션", CorvelState::asleep(), Localizer::current()));
  EXPECT_TRUE(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_FALSE(widget.autoFillBackground());
}

// The dot overhangs the square's top right corner; the widget makes room for it there only.
TEST(SeriousTileWidget, MakesRoomForTheDotAboveAndRightOfTheSquare) {
  const SeriousTile tile{"보리", CorvelState::working(), 44, true};
  const SeriousTileWidget widget(tile);
  const QRectF dot = tile.dotRect();
  EXPECT_EQ(widget.square(), QRectF(0, -dot.top(), 44, 44));
  EXPECT_EQ(widget.size(), QSize(static_cast<int>(std::ceil(dot.right())),
                                 static_cast<int>(std::ceil(44 - dot.top()))));
}

TEST(SeriousTileWidget, PaintsTheStatesTileWithItsInitials) {
  QWidget owner;
  owner.resize(60, 60);
  auto* widget = new SeriousTileWidget({"Bori", CorvelState::asleep(), 28, false}, &owner);
  widget->move(10, 10);
  const QImage image = renderOverWhite(owner, 2);
  keepWidgetPicture(image, "serious-tile-widget");
  const QColor fill = Colour::srgb(SeriousPalette::tileHex(CorvelState::asleep()));
  EXPECT_TRUE(closeTo(pointColour(image, 13, 13), fill, 8)) << "the tile, inside its corner";
  EXPECT_TRUE(closeTo(pointColour(image, 5, 5), Qt::white)) << "nothing outside it";
  bool inked = false;
  for (double x = 14; x < 34 && !inked; x += 0.5)
    inked = closeTo(pointColour(image, x, 24),
                    Colour::srgb(SeriousPalette::inkHex(CorvelState::asleep())), 40);
  EXPECT_TRUE(inked) << "the initials across the middle";
}

// A change of colours from a working to a waiting tile, half way through, on a clock the test
// moves: painted on its way, and repainted frame by frame until it ends.
TEST(SeriousTileWidget, RepaintsAChangeOfColoursUntilItEnds) {
  QWidget owner;
  owner.resize(40, 40);
  double seconds = ArtTime::secondsFrom1970To2001 + 500;
  auto scheduler = std::make_unique<ManualScheduler>();
  ManualScheduler& wakes = *scheduler;
  const CorvelState waiting = CorvelState::needsAttention(AttentionKind::answer, "?");
  auto* widget = new SeriousTileWidget(
      {"Bori", waiting, 28, false}, [&] { return Instant(seconds); }, std::move(scheduler), &owner);
  widget->move(6, 6);
  widget->setTransition(SeriousTile::Transition{CorvelState::working(), 500 - 0.1});
  owner.show();
  const QImage middle = renderOverWhite(owner, 2);
  const SeriousTile& tile = widget->tile();
  const QColor halfway = tile.colours(widget->transition(), 500).fill;
  EXPECT_TRUE(closeTo(pointColour(middle, 9, 9), halfway, 4));
  EXPECT_FALSE(closeTo(halfway, SeriousPalette::tile(waiting), 4));
  EXPECT_TRUE(wakes.armed()) << "the next frame";

  seconds += 0.2;
  wakes.fire();
  const QImage ended = renderOverWhite(owner, 2);
  EXPECT_TRUE(closeTo(pointColour(ended, 9, 9), SeriousPalette::tile(waiting), 4));
  EXPECT_FALSE(wakes.armed()) << "nothing moves any more";

  // A new state shows at once, in the same size and without a dot.
  widget->setTile({"Mochi", CorvelState::asleep(), 44, true});
  EXPECT_EQ(widget->tile().size, 28);
  EXPECT_FALSE(widget->tile().showsDot);
  EXPECT_EQ(widget->tile().name, "Mochi");
}

TEST(SeriousTileWidget, PaintsAtTheFrozenTimeOfItsHolder) {
  auto row = std::make_unique<QWidget>();
  const CorvelState waiting = CorvelState::needsAttention(AttentionKind::answer, "?");
  auto scheduler = std::make_unique<ManualScheduler>();
  ManualScheduler& wakes = *scheduler;
  auto* widget = new SeriousTileWidget(
      {"Bori", waiting, 28, false}, [] { return Instant(0); }, std::move(scheduler), row.get());
  widget->setTransition(SeriousTile::Transition{CorvelState::working(), 10});
  ArtEnvironmentHolder holder(std::move(row));
  holder.setFrozenTime(10.1);
  holder.resize(40, 40);
  const QImage frozen = renderOverWhite(holder, 2);
  EXPECT_TRUE(closeTo(pointColour(frozen, 3, 3),
                      widget->tile().colours(widget->transition(), 10.1).fill, 4));
  EXPECT_FALSE(wakes.armed()) << "a frozen time has no next frame";
}

}  // namespace
