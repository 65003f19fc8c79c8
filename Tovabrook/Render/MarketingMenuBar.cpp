/*
 * Composes the menu bar as one horizontal row of sheet items and wraps it in padding, a fixed
 * frame, a text colour, a translucent fill and a bottom hairline. The row is built afresh from the
 * struct's fields at each call, both for measuring and for painting, so a changed field shows at
 * the next call. The text colour set on the whole row reaches the tray mark through the sheet
 * context.
 */
#include "Render/MarketingMenuBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>

#include "L10n/L10n.h"
#include "Render/MockSymbol.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "Text/ArtFonts.h"
#include "Tray/MenuBar/MenuBarIcon.h"

namespace {

constexpr double barHeight = 30;
constexpr double spacing = 18;
constexpr double textSize = 13.5;

QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)); }

SheetItem text(std::string words, ArtFonts::Weight weight) {
  return SheetText::line(std::move(words),
                         ArtFonts::font(ArtFonts::Design::standard, weight, textSize));
}

// The tray mark in the row's colour, as a template image is tinted.
SheetItem trayMark(bool attention) {
  // The mark is made while painting, since its colour and pixel count are known only then.
  return SheetItem::painted(
      {MenuBarIcon::width, MenuBarIcon::width},
      [attention](QPainter& painter, const QRectF& rect, const SheetContext& context) {
        const double ratio = painter.device()->devicePixelRatioF();
        // Rounded up so the image has no fewer pixels than the device shows, with ratios under 1
        // counted as 1: a rect 20 wide at ratio 1.3 gives 26 pixels, at 0.5 it gives 20.
        const int pixels = static_cast<int>(std::ceil(rect.width() * std::max(ratio, 1.0)));
        const QImage mark = MenuBarIcon::slotImage(attention, context.foreground, pixels);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, mark);
        painter.restore();
      });
}

}  // namespace

// A fixed text rather than the current time, so the bar reads the same whenever it is drawn.
const char* MarketingMenuBar::clock(bool korean) {
  return korean ? "12월 8일 (월) 오후 3:42" : "Mon Dec 8  3:42 PM";
}

SheetItem MarketingMenuBar::item() const {
  std::vector<SheetItem> row;
  if (showMenus) {
    row.push_back(text(L10n::tr("토바브룩"), ArtFonts::Weight::bold).named("appName"));
    const std::vector<const char*> titles =
        L10n::isKorean() ? std::vector<const char*>{"파일", "편집", "보기", "윈도우", "도움말"}
                         : std::vector<const char*>{"File", "Edit", "View", "Window", "Help"};
    // All the titles share the one name "menus", as the four symbols further on share "status".
    for (const char* title : titles)
      row.push_back(text(title, ArtFonts::Weight::medium).named("menus"));
  }
  // Takes up the free width, which pushes everything after it to the right end, also when no menus
  // come before it.
  row.push_back(SheetStack::spacer());
  // The capsule keeps its room when clear, so pressing moves nothing.
  row.push_back(
      trayMark(attention)
          .padded(QMarginsF(7, 3, 7, 3))
          .background(SheetFill::colour(iconPressed ? white(0.75) : Qt::transparent), barHeight)
          .named("icon"));
  row.push_back(MockSymbol::item("wifi", 13).named("status"));
  row.push_back(MockSymbol::item("battery.75percent", 15).named("status"));
  row.push_back(MockSymbol::item("magnifyingglass", 13).named("status"));
  row.push_back(MockSymbol::item("switch.2", 13).named("status"));
  row.push_back(text(clock(L10n::isKorean()), ArtFonts::Weight::medium).named("clock"));

  // Half a unit high and without a width of its own; it stretches along the bar and lies over its
  // bottom edge.
  const SheetItem hairline =
      SheetItem::empty({0, 0.5}).expanded(Qt::Horizontal).background(SheetFill::colour(white(0.5)));
  return SheetStack::horizontal(Qt::AlignVCenter, spacing, std::move(row))
      .padded(QMarginsF(16, 0, 16, 0))
      .framed(width, barHeight)
      .foreground(QColor::fromRgbF(0, 0, 0, 0.82f))
      .background(SheetFill::colour(white(0.38)))
      .overlay(hairline, Qt::AlignBottom);
}

// The item is painted with a fresh context in which only the art environment is set.
void MarketingMenuBar::paint(QPainter& painter, const ArtEnvironment& environment) const {
  SheetContext context;
  context.art = environment;
  item().paint(painter, {}, context);
}
