#include <gtest/gtest.h>

#include <QWidget>

#include "Art/SeriousTileWidget.h"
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

}  // namespace
