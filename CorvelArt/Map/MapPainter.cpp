/*
 * Paints the map in layers whose order decides what covers what: back lays down the lawn, road,
 * buildings, bridges and pillows, and sign adds a building's title plate. Parts within a building
 * go through insideBody, which cuts them to the rounded body and moves the origin to its top left
 * corner, so their coordinates count from there. Vertical sizes mostly follow `rows` through
 * CorvelMap. The dot patterns are first worked out as lists of centres and then filled as one path
 * for each colour.
 */
#include "Map/MapPainter.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QFontMetricsF>
#include <QString>

#include "L10n/L10n.h"
#include "Map/CorvelMap.h"
#include "Map/MapColours.h"
#include "Map/MapElement.h"
#include "Map/MapShapes.h"
#include "Paint/FlatPen.h"
#include "Palette/Colour.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

namespace {

using MapShapes::circle;
using MapShapes::rect;
using MapShapes::rounded;

struct PlaceColours {
  std::uint32_t rim;
  std::uint32_t floor;
  std::uint32_t floorLines;
  std::uint32_t firstStripe;
  std::uint32_t secondStripe;
};

// By place; the plaza has tiles instead of floor lines.
constexpr std::array<PlaceColours, 3> placeColours{{
    {0xA7754A, 0xE9CFA2, 0xDCBD8B, 0x7FA7E0, 0xFFFFFF},
    {0xC9A36B, 0xEFE0C2, 0, 0xFF8FB8, 0xFFF4F8},
    {0x2B2545, 0x5B5088, 0x52477C, 0x8D78D6, 0xD9CFFA},
}};

const PlaceColours& coloursOf(CorvelPlace place) { return placeColours[place]; }

struct DotPattern {
  std::uint32_t colour;
  double radius;
  double stepX;
  double stepY;
  double offsetX;
  double offsetY;
};

// Painted in this order, so where dots meet, a later pattern lies over an earlier one.
constexpr std::array<DotPattern, 4> lawnPatterns{{
    {0xBDDBB0, 2.25, 26, 26, 0, 0},
    {0xFFFFFF, 2.1, 61, 89, 29, 52},
    {0xFFE27A, 2.3, 113, 71, 53, 31},
    {0xFF9BB8, 2.3, 97, 83, 11, 7},
}};

struct Bush {
  QPointF centre;
  double radius;
};

// Centres are measured from the road's bottom edge, where road moves the origin before painting
// them.
constexpr std::array<Bush, 9> bushes{{
    {{20, 12}, 8},
    {{32, 13}, 6},
    {{150, 12}, 7},
    {{300, 13}, 8},
    {{312, 12}, 6},
    {{470, 12}, 7},
    {{610, 13}, 8},
    {{622, 12}, 6},
    {{750, 12}, 7},
}};

struct Flower {
  QPointF centre;
  std::uint32_t colour;
};

// Placed from the same origin as the bushes, and painted over them.
constexpr std::array<Flower, 8> flowers{{
    {{90, 9}, 0xFF8FB8},
    {{96, 12}, 0xFFE27A},
    {{230, 10}, 0x9FD3FF},
    {{236, 13}, 0xFF8FB8},
    {{400, 10}, 0xFFE27A},
    {{540, 11}, 0xFF8FB8},
    {{546, 8}, 0xFFFFFF},
    {{690, 10}, 0x9FD3FF},
}};

constexpr double bodyRadius = 12;
// The rim stands 3 units outside the body, so 12 + 3 keeps both corners on the same centre.
constexpr double rimRadius = 15;
constexpr double verge = 16;
// Counts pairs of stripes: 11 pairs of 24 units reach across 264.
constexpr int awningStripes = 11;

double leftEdge(CorvelPlace place) { return CorvelMap::buildingX[place]; }

QRectF body(CorvelPlace place, double bodyHeight) {
  return {leftEdge(place), CorvelMap::buildingTop, CorvelMap::buildingWidth, bodyHeight};
}

// The first centre of a pattern's run along one axis, half a step in and moved by the offset,
// one step before the edge so that the run covers it.
double firstCentre(double step, double offset) { return std::fmod(step / 2 + offset, step) - step; }

// Centres a step apart from the first, while below the limit on each axis.
std::vector<QPointF> grid(QPointF first, const QSizeF& step, QPointF limit) {
  std::vector<QPointF> centres;
  // Both steps must be above zero, or these loops would not end. Multiplying by the index, instead
  // of adding up steps, keeps rounding errors from growing. A first centre at or past a limit
  // gives an empty list.
  for (int j = 0; first.y() + j * step.height() < limit.y(); ++j)
    for (int i = 0; first.x() + i * step.width() < limit.x(); ++i)
      centres.emplace_back(first.x() + i * step.width(), first.y() + j * step.height());
  return centres;
}

}  // namespace

double MapPainter::height() const { return CorvelMap::height(rows); }
double MapPainter::seatsHeight() const { return rows * CorvelMap::cellHeight; }
double MapPainter::bodyHeight() const { return CorvelMap::buildingHeight(rows); }

void MapPainter::back(QPainter& painter) const {
  grass(painter);
  road(painter);
  // These short pieces of path go down before the buildings, whose shadows and rims then lie over
  // them wherever they meet.
  for (const CorvelPlace place : CorvelPlace::allCases())
    painter.fillPath(rect({leftEdge(place) + 108, rows * CorvelMap::cellHeight + 76, 30, 12}),
                     Colour::srgb(MapColours::path));
  for (const CorvelPlace place : CorvelPlace::allCases()) building(painter, place);
  // Comes after all buildings, since a building painted later would cover the ends of a deck
  // reaching over it.
  bridges(painter);
  pillows(painter);
}

void MapPainter::grass(QPainter& painter) const {
  const QRectF lawn(0, 0, CorvelMap::width, height());
  painter.fillRect(lawn, Colour::srgb(0xCFE6C4));
  for (int pattern = 0; pattern < static_cast<int>(lawnPatterns.size()); ++pattern) {
    const double radius = lawnPatterns[pattern].radius;
    QPainterPath dots = MapShapes::gathered();
    for (const QPointF centre : lawnDots(pattern)) dots.addEllipse(centre, radius, radius);
    painter.fillPath(dots, Colour::srgb(lawnPatterns[pattern].colour));
  }
  // The tint lies over the lawn and its dots alone; the road and the buildings are painted later
  // and keep their own colours.
  switch (scene) {
    case SceneKind::meadow:
      break;
    case SceneKind::sunsetClouds:
      painter.fillRect(lawn, Colour::srgb(0xFF9A6B, 0.2));
      break;
    case SceneKind::nightRoom:
      painter.fillRect(lawn, Colour::srgb(0x4A4580, 0.3));
      break;
  }
}

void MapPainter::road(QPainter& painter) const {
  const QRectF band(0, CorvelMap::roadTop(rows), CorvelMap::width, CorvelMap::roadHeight);
  painter.fillPath(rect(band), Colour::srgb(MapColours::path));
  sandDots(painter, band, {20, 14});
  // The edge lines follow the sand dots so that no dot lies over them.
  painter.fillPath(rect({0, band.top(), band.width(), 2}), Colour::srgb(MapColours::pathEdge));
  // The 28 is a fixed distance from the road's top and does not follow roadHeight.
  painter.fillPath(rect({0, band.top() + 28, band.width(), 2}), Colour::srgb(MapColours::pathEdge));

  painter.save();
  painter.translate(0, band.bottom());
  // The bushes stand taller than the verge and are cut at the map's bottom edge.
  painter.setClipRect(QRectF(0, 0, CorvelMap::width, verge), Qt::IntersectClip);
  for (const Bush& bush : bushes)
    MapElement::outlined(circle(bush.centre, bush.radius), 0x8FCF86, 0x5E9E5A, 1.2).paint(painter);
  for (const Flower& flower : flowers)
    painter.fillPath(circle(flower.centre, 2.5), Colour::srgb(flower.colour));
  painter.restore();
}

void MapPainter::building(QPainter& painter, CorvelPlace place) const {
  const QRectF outer = body(place, bodyHeight()).adjusted(-3, -3, 3, 3);
  // The rim's own shape, moved 7 down and filled faintly, makes a hard-edged shadow; the rim then
  // covers all but its lower part.
  painter.fillPath(rounded(outer.translated(0, 7), rimRadius), Colour::srgb(MapColours::ink, 0.18));
  painter.fillPath(rounded(outer, rimRadius), Colour::srgb(coloursOf(place).rim));
  insideBody(painter, place, [&](QPainter& inside) {
    floorFill(inside, place);
    switch (place) {
      case CorvelPlace::workshop:
        workshopBand(inside);
        workshopEffects(inside);
        break;
      case CorvelPlace::plaza:
        plazaBand(inside);
        plazaFloor(inside);
        break;
      case CorvelPlace::dorm:
        dormBand(inside);
        dormFloor(inside);
        break;
    }
    // Last, so that the awning hangs over the top of the band and the floor.
    awning(inside, place);
  });
}

// Runs the operations with the origin at the body's top left corner and restores the painter
// afterwards, so they need not undo their own changes of clip or origin.
void MapPainter::insideBody(QPainter& painter, CorvelPlace place,
                            const Operations& operations) const {
  const QRectF shell = body(place, bodyHeight());
  painter.save();
  // Set before the move, because the shell is still in map coordinates here.
  painter.setClipPath(rounded(shell, bodyRadius), Qt::IntersectClip);
  painter.translate(shell.topLeft());
  operations(painter);
  painter.restore();
}

void MapPainter::floorFill(QPainter& painter, CorvelPlace place) const {
  const double hb = bodyHeight();
  painter.fillPath(rect({0, 0, CorvelMap::buildingWidth, hb}),
                   Colour::srgb(coloursOf(place).floor));
  if (place == CorvelPlace::plaza) {
    QPainterPath large = MapShapes::gathered();
    QPainterPath small = MapShapes::gathered();
    for (int i = 0; i < plazaTileRows(); ++i) {
      const double y = 26 * i + 13;
      // Every other row is moved by 13, half a step, so large and small dots alternate downwards
      // as well: row 0 has large ones at 6 and 32, and row 1 has them at 19 and 45.
      const double x0 = i % 2 == 0 ? 6 : 19;
      for (int k = 0; k <= 10; ++k) {
        large.addEllipse(QPointF(x0 + 26 * k, y), 6, 6);
        small.addEllipse(QPointF(x0 + 13 + 26 * k, y), 5, 5);
      }
    }
    painter.fillPath(large, Colour::srgb(0xE2CC9F, 0.45));
    painter.fillPath(small, Colour::srgb(0xF7ECD4, 0.6));
    return;
  }
  QPainterPath lines = MapShapes::gathered();
  // Counted up from the floor's bottom edge, which leaves any uneven rest at the top. A body 100
  // high would get lines at 82, 64, 46, 28 and 10.
  for (double y = hb - 18; y > 0; y -= 18) lines.addRect(0, y, CorvelMap::buildingWidth, 1);
  painter.fillPath(lines, Colour::srgb(coloursOf(place).floorLines));
}

int MapPainter::plazaTileRows() const {
  // One row more than fits whole, so a partly visible last row is drawn too and cut by the body's
  // clip: a height of 250 gives 10 rows, the last centred at 247.
  return static_cast<int>(std::floor(bodyHeight() / 26 + 1));
}

void MapPainter::awning(QPainter& painter, CorvelPlace place) const {
  const PlaceColours& colours = coloursOf(place);
  QPainterPath first = MapShapes::gathered();
  QPainterPath second = MapShapes::gathered();
  for (int k = 0; k < awningStripes; ++k) {
    first.addRect(24 * k, 0, 12, 9);
    second.addRect(24 * k + 12, 0, 12, 9);
  }
  painter.fillPath(first, Colour::srgb(colours.firstStripe));
  painter.fillPath(second, Colour::srgb(colours.secondStripe));

  QPainterPath firstScallops = MapShapes::gathered();
  QPainterPath secondScallops = MapShapes::gathered();
  for (int k = 0; k < awningStripes; ++k) {
    // Circles of 11 in stripes of 12 leave half a unit free on each side. Their centres lie at y =
    // 9, where the stripes end.
    firstScallops.addEllipse(QRectF(0.5 + 24 * k, 3.5, 11, 11));
    secondScallops.addEllipse(QRectF(12.5 + 24 * k, 3.5, 11, 11));
  }
  painter.save();
  // Keeps only the lower halves of the circles, which reach down to 14.5, so they hang from the
  // stripes as scallops.
  painter.setClipRect(QRectF(0, 9, CorvelMap::buildingWidth, 6), Qt::IntersectClip);
  painter.fillPath(firstScallops, Colour::srgb(colours.firstStripe));
  painter.fillPath(secondScallops, Colour::srgb(colours.secondStripe));
  painter.restore();
}

void MapPainter::bridges(QPainter& painter) const {
  // Each deck is placed from the building on its left, so the dorm, the last in the row, has none.
  for (const CorvelPlace place : {CorvelPlace::workshop, CorvelPlace::plaza}) {
    const double a = leftEdge(place) + 235;
    const QRectF deck(a, 248, 34, 44);
    painter.fillPath(rect(deck), Colour::srgb(MapColours::path));
    sandDots(painter, deck, {12, 12});
    // The edge lines lie just outside the deck, at 246 to 248 and 292 to 294. Like the deck, they
    // stay at this height for any number of rows.
    painter.fillPath(rect({a, 246, 34, 2}), Colour::srgb(MapColours::pathEdge));
    painter.fillPath(rect({a, 292, 34, 2}), Colour::srgb(MapColours::pathEdge));
  }
}

std::vector<QPointF> MapPainter::lawnDots(int pattern) const {
  // An index outside the table throws std::out_of_range; a negative one becomes a huge unsigned
  // number and throws as well.
  const DotPattern& dots = lawnPatterns.at(static_cast<std::size_t>(pattern));
  // The grid runs from before the map's edge to within a step past the far one, so dots cut by an
  // edge are included. Across, the second pattern starts at fmod(30.5 + 29, 61) − 61 = −1.5, then
  // goes on to 59.5.
  return grid({firstCentre(dots.stepX, dots.offsetX), firstCentre(dots.stepY, dots.offsetY)},
              {dots.stepX, dots.stepY}, {CorvelMap::width + dots.stepX, height() + dots.stepY});
}

std::vector<QPointF> MapPainter::sandDotCentres(const QRectF& rect, const QSizeF& tile) {
  // The first centre is half a tile in from the corner. A deck of 34 × 44 with tiles of 12 gets
  // three columns, at 6, 18 and 30, and four rows, at 6, 18, 30 and 42.
  return grid(rect.topLeft() + QPointF(tile.width() / 2, tile.height() / 2), tile,
              rect.bottomRight());
}

void MapPainter::sandDots(QPainter& painter, const QRectF& area, const QSizeF& tile) const {
  QPainterPath dots = MapShapes::gathered();
  for (const QPointF centre : sandDotCentres(area, tile)) dots.addEllipse(centre, 2.25, 2.25);
  painter.save();
  // Dots near the border can reach over it: on a bridge the last row is centred 42 down and ends
  // at 44.25, past the deck's 44.
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillPath(dots, Colour::srgb(MapColours::sandDot));
  painter.restore();
}

void MapPainter::sign(QPainter& painter, CorvelPlace place) const {
  // Looked up with find, which adds no entry; a place without a title or count gets an empty
  // string or 0.
  const auto title = titles.find(place);
  const auto count = counts.find(place);
  const std::string text =
      CorvelMap::sign(place, title == titles.end() ? std::string() : title->second,
                      count == counts.end() ? 0 : count->second, rows, busy, L10n::current());
  const QFont font = ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::bold, 12.5);
  const QSizeF measured =
      QFontMetricsF(font)
          .boundingRect(QRectF(0, 0, 400, 40), Qt::TextSingleLine, QString::fromStdString(text))
          .size();
  // The plate grows with its text, leaving 11 units free at each side and 3 above and below. It
  // stays centred on the building, so a long title widens it both ways.
  const double w = measured.width() + 22;
  const double h = measured.height() + 6;
  const QRectF box(leftEdge(place) + CorvelMap::buildingWidth / 2 - w / 2, 6, w, h);
  const QPainterPath outline = rounded(box, 8);
  painter.fillPath(outline, Qt::white);
  painter.strokePath(outline, flatPen(Colour::srgb(MapColours::ink), 2));
  drawTextLine(painter, text, font, Colour::srgb(MapColours::ink), box, Qt::AlignCenter);
}
