/*
 * Composes the still pictures by stacking sheet items, with the wallpaper at the back and the
 * made-up desktop's parts and the app's views over it. The desktop pictures read their friends and
 * theme from the model, while the state chart takes its own sample friends. The strip's setup and
 * pointer position are separate functions, so the same strip can be had without the finished
 * picture. Building the hero changes the model's selection; the other functions here set nothing
 * in it.
 */
#include "Render/MarketingViews.h"

#include <memory>
#include <string>
#include <vector>

#include "Art/ArtEnvironmentHolder.h"
#include "Friends/StateDescription.h"
#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Paint/InsideBorder.h"
#include "Palette/Palette.h"
#include "Render/MarketingCorvel.h"
#include "Render/MarketingCursor.h"
#include "Render/MarketingDock.h"
#include "Render/MarketingMenu.h"
#include "Render/MarketingMenuBar.h"
#include "Render/MarketingWallpaper.h"
#include "Render/MarketingWindow.h"
#include "Render/SheetPicture.h"
#include "Samples/SampleCorvel.h"
#include "Sheets/SheetGrid.h"
#include "Sheets/SheetLayers.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "Style/Theme.h"
#include "Text/ArtFonts.h"
#include "View/CharacterView.h"

namespace Marketing {

namespace {

SheetItem wallpaper(QSizeF size) { return SheetPicture::layer(MarketingWallpaper{size}); }

// The Dock at the bottom centre of the canvas, lifted a little off its edge.
SheetItem dockOn(QSizeF canvas, double icon, double lift) {
  // The frame is as large as the canvas, so the alignment places the Dock against the whole
  // picture; the negative offset then raises it.
  return SheetPicture::layer(MarketingDock{icon})
      .framed(canvas.width(), canvas.height(), Qt::AlignBottom | Qt::AlignHCenter)
      .offset({0, -lift});
}

// Meant for layers aligned to the top left, where the offset is the tip's position on the canvas.
SheetItem cursorAt(Point tip, bool pressed) {
  return SheetPicture::layer(MarketingCursor{pressed}).offset({tip.x, tip.y});
}

QColor inkAt(double opacity) {
  QColor colour = Theme::ink();
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

// The state sentence's first line, wrapped to two lines at most under the card's title.
SheetItem sentence(const std::string& text) {
  const QFont font = ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::semibold, 12.5);
  // The width is what the card leaves between its side paddings: 232 less twice 12 is 208.
  return SheetItem::painted(
      {208, 34}, [text, font](QPainter& painter, const QRectF& rect, const SheetContext&) {
        painter.save();
        painter.setFont(font);
        painter.setPen(inkAt(0.7));
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(text));
        painter.restore();
      });
}

// Builds one card from the friend's state: the character, a dot with the state's label, and a
// sentence, on a tile in the state's colour. The painting closures hold copies of what they draw,
// so the card does not depend on the friend record afterwards.
SheetItem stateCard(const Friend& friendRecord) {
  const CorvelState& state = friendRecord.state;
  const CharacterView character(friendRecord.character, state, 108);
  const SheetItem picture = SheetItem::painted(
      {108, 108}, [character](QPainter& painter, const QRectF& rect, const SheetContext& context) {
        character.paint(painter, rect.topLeft(), context.artTime(), context.art);
      });
  const SheetItem dot = SheetItem::painted(
      {11, 11}, [state](QPainter& painter, const QRectF& rect, const SheetContext&) {
        InsideBorder::dot(painter, rect, Palette::dot(state), Theme::ink(), 1.2);
      });
  // Only the text up to the first line break goes on the card; without a break, find gives npos
  // and substr keeps the whole text.
  const std::string description = StateDescription::text(friendRecord, AppTheme::dessert);
  const SheetItem title = SheetStack::horizontal(
      Qt::AlignVCenter, 6, {dot, SheetText::rounded(state.label(), 17, ArtFonts::Weight::heavy)});
  const SheetItem card =
      SheetStack::vertical(Qt::AlignHCenter, 10,
                           {picture.framed(130, 124), title,
                            sentence(description.substr(0, description.find('\n')))})
          .padded(QMarginsF(12, 16, 12, 0))
          .framed(232, 236);
  // Sized from the framed card, so the outline runs along the tile's edge; its radius of 22 must
  // match that of the background below.
  const SheetItem border = SheetItem::painted(
      card.size(), [](QPainter& painter, const QRectF& rect, const SheetContext&) {
        InsideBorder::roundedRect(painter, rect, 22, Theme::ink(), 2);
      });
  return card.foreground(Theme::ink())
      .background(SheetFill::colour(Palette::tile(state)), 22)
      .overlay(border);
}

}  // namespace

MarketingStrip stripOf(AppModel& model) {
  const std::vector<Friend>& friends = model.store().friends.value();
  MarketingStrip shown;
  shown.friends = friends;
  shown.canvas = {1000, 262};
  shown.dockReserve = 86;
  // Without the target friend nobody is marked as hovered, and stripPointer finds no place for a
  // pointer either.
  if (findFriend(friends, stripTargetID)) shown.hovered = stripTargetID;
  shown.theme = model.settings().theme();
  return shown;
}

// The friend's index serves as the cell's index, so this relies on the cells standing in the order
// of the friends. The first match decides, and pointerTip still gives none if the layout has no
// such cell.
std::optional<Point> stripPointer(const MarketingStrip& strip) {
  for (std::size_t i = 0; i < strip.friends.size(); ++i)
    if (strip.friends[i].id == stripTargetID) return strip.pointerTip(i, {6, 4});
  return std::nullopt;
}

SheetItem hero(AppModel& model, Instant now) {
  // Must come before the window's content is built from the model. The selection stays changed
  // after the call.
  model.setSelection(std::string(SampleCorvel::approvalID));
  const QSizeF canvas(1440, 900);

  MarketingStrip onDock;
  onDock.friends = model.store().friends.value();
  onDock.canvas = {canvas.width(), canvas.height()};
  // Matches the 30 high menu bar drawn over the top of the canvas, as the line above keeps room
  // for the Dock.
  onDock.dockReserve = 92;
  onDock.topReserve = 30;
  onDock.theme = model.settings().theme();

  auto content =
      std::make_unique<MarketingCorvel>(model, SceneKind::meadow, QSizeF(1160, 560), now, 300);
  auto holder = std::make_unique<ArtEnvironmentHolder>(std::move(content));
  // Both switches are set before the holder is handed over to the window.
  holder->setOffscreenRender(true);
  holder->setBoardOffscreen(true);
  // Taken before the move: moving the unique_ptr hands on ownership but leaves the object where it
  // is, so this reference stays valid for as long as the window keeps the holder.
  ArtEnvironmentHolder& frozen = *holder;
  const MarketingWindow window(L10n::tr("토바브룩"), {1160, 610}, true, std::move(holder), &frozen);

  // Listed from back to front, so the window covers the strip where they meet and the Dock comes
  // last. The window is centred, as 1440 less 1160 leaves 140 on each side, and starts 24 below
  // the menu bar.
  return SheetLayers::stacked(
             Qt::AlignTop | Qt::AlignLeft,
             {wallpaper(canvas), SheetPicture::layer(onDock),
              SheetPicture::layer(window).offset({140, 54}),
              SheetPicture::layer(MarketingMenuBar{canvas.width(), true, false, true}),
              dockOn(canvas, 58, 6)})
      .framed(canvas.width(), canvas.height())
      .clipped(0);
}

// The strip is set up once and used both for the layer and for the pointer, so the tip fits the
// strip that is drawn.
SheetItem strip(AppModel& model) {
  const MarketingStrip shown = stripOf(model);
  const QSizeF canvas(shown.canvas.width, shown.canvas.height);
  std::vector<SheetItem> layers{wallpaper(canvas), SheetPicture::layer(shown)};
  if (const std::optional<Point> tip = stripPointer(shown)) layers.push_back(cursorAt(*tip, false));
  // Added after the pointer, so the Dock lies in front of it.
  layers.push_back(dockOn(canvas, 58, 6));
  return SheetLayers::stacked(Qt::AlignTop | Qt::AlignLeft, std::move(layers))
      .framed(canvas.width(), canvas.height());
}

SheetItem menu(AppModel& model, Instant now) {
  // Aligned right, with the card held 104 off the right edge: its 320 and that padding make 424,
  // which fits in the bar's 470 and leaves 46 on the left. The bar is drawn without menus and with
  // its mark pressed, as the menu is open.
  const SheetItem column = SheetStack::vertical(
      Qt::AlignRight, 8,
      {SheetPicture::layer(MarketingMenuBar{470, true, true, false}),
       SheetPicture::layer(MarketingMenu(model, now)).padded(QMarginsF(0, 0, 104, 40))});
  // The column is the bar's width, so the wallpaper fills the whole picture.
  return SheetLayers::stacked(Qt::AlignTop | Qt::AlignRight, {wallpaper(column.size()), column})
      .framed(470, std::nullopt);
}

SheetItem states(Instant now) {
  const std::vector<Friend> friends = SampleCorvel::chartFriends(now);
  SheetGrid grid;
  grid.horizontalSpacing = 18;
  grid.verticalSpacing = 18;
  for (std::size_t i = 0; i < friends.size(); ++i) {
    // A new row starts at indexes 0, 3, 6 and so on. Index 0 always opens one, so back() on the
    // next line has a row to return; with no friends the grid stays empty.
    if (i % 3 == 0) grid.rows.emplace_back();
    grid.rows.back().push_back(stateCard(friends[i]).framed(232, std::nullopt));
  }
  // Three cards and two gaps make 732, and the padding of 28 on both sides brings the picture to
  // 788.
  return grid.item()
      .framed(3 * 232 + 2 * 18, std::nullopt)
      .padded(28)
      .background(SheetFill::colour(QColor(255, 250, 246)));
}

}  // namespace Marketing
