/*
 * Builds the Dock as a tree of sheet items and paints it in one go. Each app becomes a body with a
 * mark and a border, set in a square cell above its running dot; the cells, the separator and the
 * trash form a bottom-aligned row, and the shelf goes behind it at the row's padded size. Nearly
 * every measure is a share of `icon`, so the Dock scales as a whole. The tree is made anew for
 * each `item()` call, and nothing is cached.
 */
#include "Render/MarketingDock.h"

#include <utility>

#include <QLinearGradient>

#include "Icon/AppIconView.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/InsideBorder.h"
#include "Paint/ShadowLayer.h"
#include "Render/MockSymbol.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "Text/ArtFonts.h"

namespace {

// The share of a cell its body takes: at an icon of 58 the body is about 46.7 wide.
constexpr double bodyShare = 824.0 / 1024;
// No alpha is given here or in the tile colours, because QColor ignores it when made from a QRgb
// and comes out opaque.
constexpr QRgb lightGlyph = 0x5B6B7C;
constexpr QRgb promptGreen = 0x7DFF9A;

QColor black(double opacity) { return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)); }
QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)); }

// An app's cell with its running dot under it; the dot keeps its room when clear.
SheetItem slot(double icon, bool running, SheetItem content) {
  // The dot's item exists whether or not it is painted, so stopped and running apps have cells of
  // one height and the tiles stay level.
  const SheetItem dot = SheetItem::painted(
      {4, 4}, [running](QPainter& painter, const QRectF& rect, const SheetContext&) {
        if (running) InsideBorder::dot(painter, rect, black(0.55));
      });
  // At an icon of 58 the cell is 58 + 1.74 + 4 = 63.74 high.
  return SheetStack::vertical(Qt::AlignHCenter, 0.03 * icon,
                              {content.framed(icon, icon).named("tile"), dot.named("dot")});
}

QPainterPath tileBody(const QRectF& rect, double body) {
  return continuousRoundedRect(rect, 0.225 * body);
}

// Draws a tile in three layers: the shadowed body, the glyph or text, and a thin border. A tile
// with neither mark is left as a plain bordered body.
SheetItem generic(double icon, const MarketingDock::Tile& tile) {
  const double body = icon * bodyShare;
  // The closure holds its own copy of the tile, since it is painted after this function has
  // returned.
  const SheetItem shape = SheetItem::painted(
      {body, body}, [icon, body, tile](QPainter& painter, const QRectF& rect, const SheetContext&) {
        ShadowLayer::paint(
            painter, rect.adjusted(-2, -2, 2, 2),
            [&](QPainter& layer) {
              layer.setRenderHint(QPainter::Antialiasing);
              QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
              const double last = static_cast<double>(tile.colors.size()) - 1;
              for (std::size_t i = 0; i < tile.colors.size(); ++i)
                fill.setColorAt(last > 0 ? static_cast<double>(i) / last : 0,
                                QColor(tile.colors[i]));
              layer.fillPath(tileBody(rect, body), fill);
            },
            black(0.18), 0.04 * icon, QPointF(0, 0.02 * icon));
      });
  std::optional<SheetItem> mark;
  // A glyph wins over a text when a tile has both.
  if (tile.glyph)
    mark = MockSymbol::item(*tile.glyph, 0.46 * body,
                            MarketingDock::isLight(tile) ? QColor(lightGlyph) : QColor(Qt::white));
  else if (tile.text)
    mark = SheetText::line(
        *tile.text,
        ArtFonts::font(ArtFonts::Design::monospaced, ArtFonts::Weight::bold, 0.36 * body),
        QColor(promptGreen));
  SheetItem drawn = mark ? shape.overlay(*mark) : shape;
  // Goes over the mark as the last layer, with the same corner radius as the body so that the
  // edges match.
  const SheetItem border = SheetItem::painted(
      {body, body}, [body](QPainter& painter, const QRectF& rect, const SheetContext&) {
        InsideBorder::roundedRect(painter, rect, 0.225 * body, black(0.08), 0.5);
      });
  return drawn.overlay(border);
}

// The shelf behind the row, which alone casts the Dock's shadow.
SheetItem shelf(double icon, QSizeF size) {
  return SheetItem::painted(
      size, [icon](QPainter& painter, const QRectF& rect, const SheetContext&) {
        const double radius = 0.42 * icon;
        // The shelf's fill is translucent, and its shadow blur and offset are fixed numbers that
        // don't follow `icon`, unlike the corner radius.
        ShadowLayer::paint(
            painter, rect.adjusted(-1, -1, 1, 1),
            [&](QPainter& layer) {
              layer.setRenderHint(QPainter::Antialiasing);
              layer.fillPath(continuousRoundedRect(rect, radius), white(0.42));
            },
            black(0.12), 12, QPointF(0, 4));
        InsideBorder::roundedRect(painter, rect, radius, white(0.7), 1);
      });
}

}  // namespace

std::vector<MarketingDock::Tile> MarketingDock::standardTiles() {
  return {
      {"files", {0x8FD3FF, 0x3A8EF0}, "folder.fill", std::nullopt, true},
      {"browser", {0xFDFDFD, 0xDFE6EE}, "globe", std::nullopt, true},
      {"mail", {0x7CC7FF, 0x2F74E6}, "envelope.fill", std::nullopt, false},
      {"chat", {0x83E58F, 0x2FB34A}, "bubble.left.fill", std::nullopt, false},
      {"notes", {0xFFF1A6, 0xFFD23F}, "note.text", std::nullopt, false},
      {"terminal", {0x4A4A4F, 0x1D1D20}, std::nullopt, ">_", true},
      {"code", {0x63B7FF, 0x1F6FD1}, "chevron.left.forwardslash.chevron.right", std::nullopt, true},
  };
}

// Compares whole 0xRRGGBB numbers, so red decides first. The browser's 0xFDFDFD and 0xDFE6EE pass
// both bounds; the notes tile's colours pass too, which is why it is excluded by its id. The size
// check comes first because two colours are read.
bool MarketingDock::isLight(const Tile& tile) {
  return tile.colors.size() >= 2 && tile.colors[0] > 0xF00000 && tile.colors[1] > 0xD00000 &&
         tile.id != "notes";
}

SheetItem MarketingDock::item() const {
  std::vector<SheetItem> row;
  for (const Tile& tile : tiles) row.push_back(slot(icon, tile.running, generic(icon, tile)));
  // The icon view takes a whole size, so a fractional `icon` is cut down here.
  const AppIconView appIcon{static_cast<int>(icon)};
  row.push_back(slot(
      icon, true,
      SheetItem::painted(appIcon.size(),
                         [appIcon](QPainter& painter, const QRectF& rect, const SheetContext&) {
                           // Moves and scales the painter because the icon paints from the origin
                           // at its own size; the restore keeps this from reaching later items.
                           painter.save();
                           painter.translate(rect.topLeft());
                           painter.scale(rect.width() / appIcon.size().width(),
                                         rect.height() / appIcon.size().height());
                           appIcon.paint(painter);
                           painter.restore();
                         })));
  // The padding below lifts the line off the row's bottom edge: at 58 it is 46.4 high and stands
  // 8.7 above it.
  row.push_back(SheetItem::empty({1, 0.8 * icon})
                    .background(SheetFill::colour(black(0.18)))
                    .named("separator")
                    .padded(QMarginsF(0, 0, 0, 0.15 * icon)));
  // Made here and not listed in `tiles`, so the trash stays last whichever tiles are set.
  const Tile trash{"trash", {0xF4F6F8, 0xD4D9DF}, "trash.fill", std::nullopt, false};
  row.push_back(slot(icon, false, generic(icon, trash)));

  const SheetItem padded =
      SheetStack::horizontal(Qt::AlignBottom, 0.16 * icon, std::move(row))
          .padded(QMarginsF(0.16 * icon, 0.1 * icon, 0.16 * icon, 0.02 * icon));
  // The shelf needs the finished size, so the row is laid out and padded before it is made.
  return padded.background(shelf(icon, padded.size()));
}

void MarketingDock::paint(QPainter& painter, const ArtEnvironment& environment) const {
  SheetContext context;
  context.art = environment;
  item().paint(painter, {}, context);
}
