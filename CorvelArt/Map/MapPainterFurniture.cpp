/*
 * Places and paints the furniture at the seats, and the floors of the plaza and the dorm. Seat
 * pieces are drawn in a design box of their own and scaled into a target rectangle in the seat's
 * cell, whose origin comes from seats(); furniture() adds the fading of empty seats. The floors
 * are laid out from the seat area's top instead and shifted down past the band, so their pieces
 * depend on the number of rows and not on which seats are taken.
 */
#include <algorithm>
#include <array>
#include <vector>

#include <QPen>

#include "Map/CorvelMap.h"
#include "Map/MapColours.h"
#include "Map/MapElement.h"
#include "Map/MapPainter.h"
#include "Map/MapPaths.h"
#include "Map/MapShapes.h"
#include "Map/ViewBox.h"
#include "Paint/DashedPen.h"
#include "Paint/FlatPen.h"
#include "Paint/TransparencyLayer.h"
#include "Palette/Colour.h"
#include "Shapes/Shapes.h"

namespace {

using MapColours::dormInk;
using MapColours::ink;
using MapColours::white;
using MapShapes::circle;
using MapShapes::rect;
using MapShapes::rounded;

// A piece's design box and where it is fitted, relative to its cell's origin.
struct PieceBox {
  QSizeF design;
  QRectF target;
  // The piece's widest stroke, in design units.
  double widestStroke;

  QRectF targetAt(QPointF origin) const { return target.translated(origin); }
};

// The targets are offsets within a cell. The bed's starts at y 24 and the pillow's ends at 28, so
// the two overlap by 4 points, and moving one changes how they meet.
constexpr PieceBox deskBox{{96, 34}, {7, 25, 46, 17}, 3};
constexpr PieceBox stallBox{{96, 30}, {7, 29, 46, 15}, 3};
constexpr PieceBox bedBox{{96, 40}, {6, 24, 48, 20}, 3};
constexpr PieceBox pillowBox{{80, 22}, {11, 18, 38, 10}, 3};

// effects places its moving glows from these same lamps, with the centres written out as 63, 124
// and 185.
constexpr std::array dormLampLefts{58.0, 119.0, 180.0};
constexpr std::array plazaPlanterLefts{55.0, 178.0};
constexpr std::array benchLefts{20.0, 106.0, 192.0};
constexpr double fadedOpacity = 0.6;

// Paints the piece's elements fitted into its box at a cell origin.
void paintPiece(QPainter& painter, const PieceBox& box, QPointF origin,
                const std::vector<MapElement>& elements) {
  // The fitting changes the painter's scale and origin, which must not carry over to the next
  // seat.
  painter.save();
  viewBox(painter, box.design, box.targetAt(origin));
  MapElement::paintAll(painter, elements);
  painter.restore();
}

double fittedScale(const PieceBox& box) {
  return std::min(box.target.width() / box.design.width(),
                  box.target.height() / box.design.height());
}

}  // namespace

std::vector<std::pair<Seat, QPointF>> MapPainter::seats(CorvelPlace place) const {
  std::vector<std::pair<Seat, QPointF>> made;
  // Seats are numbered from 0 through all the rows, and the result keeps that order; zero rows
  // give an empty list.
  for (int i = 0; i < rows * Seat::perRow; ++i) {
    const Seat seat{place, i};
    const Point origin = CorvelMap::cellOrigin(seat);
    made.emplace_back(seat, QPointF(origin.x, origin.y));
  }
  return made;
}

void MapPainter::furniture(QPainter& painter) const {
  for (const CorvelPlace place : CorvelPlace::allCases()) {
    // This box only sizes the fading layer; the piece methods fit themselves with their own
    // constant, so the choice here must match the one in the switch.
    const PieceBox& box = place == CorvelPlace::workshop ? deskBox
                          : place == CorvelPlace::plaza  ? stallBox
                                                         : bedBox;
    const auto piece = [&](QPainter& target, QPointF origin, bool on) {
      switch (place) {
        case CorvelPlace::workshop:
          desk(target, origin, on);
          break;
        case CorvelPlace::plaza:
          // A stall has no on state, so an empty one differs only by its fading.
          stall(target, origin);
          break;
        case CorvelPlace::dorm:
          bed(target, origin, on);
          break;
      }
    };
    for (const auto& [seat, origin] : seats(place)) {
      if (occupied.contains(seat)) {
        piece(painter, origin, true);
        continue;
      }
      // Composed whole, then faded, so that the piece's parts do not show through each other.
      const double grow = box.widestStroke * fittedScale(box) / 2;
      // The layer's area is widened by half the widest stroke, scaled to the cell, so an outline
      // on the box's edge is not cut: for the desk 3 * 0.479 / 2, about 0.72 points.
      TransparencyLayer::paint(painter, box.targetAt(origin).adjusted(-grow, -grow, grow, grow),
                               fadedOpacity, [&](QPainter& layer) { piece(layer, origin, false); });
    }
  }
}

void MapPainter::pillows(QPainter& painter) const {
  for (const auto& [seat, origin] : seats(CorvelPlace::dorm))
    paintPiece(painter, pillowBox, origin,
               {MapElement::outlined(rounded({2, 2, 76, 18}, 9), white, dormInk, 3)});
}

void MapPainter::desk(QPainter& painter, QPointF origin, bool on) const {
  // The screen sits 3 units inside its dark frame and is the only part that changes with `on`. The
  // top comes after the frame and covers its lower edge, 17 against 19.
  paintPiece(painter, deskBox, origin,
             {
                 MapElement::filled(rounded({6, 4, 26, 15}, 2), ink),
                 MapElement::filled(rounded({9, 7, 20, 9}, 1.5), on ? 0x9FD3FF : 0x5A6275),
                 MapElement::outlined(rounded({2, 17, 92, 9}, 4), 0xC98F55, ink, 3),
                 MapElement::filled(MapShapes::rects({{10, 25, 7, 9}, {79, 25, 7, 9}}), ink),
                 MapElement::outlined(rounded({70, 8, 11, 10}, 2), white, ink, 2.5),
             });
}

void MapPainter::stall(QPainter& painter, QPointF origin) const {
  paintPiece(painter, stallBox, origin,
             {
                 MapElement::outlined(rounded({4, 8, 88, 20}, 6), 0xFFD9E6, ink, 3),
                 MapElement::outlined(rounded({4, 8, 88, 7}, 3), white, ink, 3),
             });
}

void MapPainter::bed(QPainter& painter, QPointF origin, bool on) const {
  MapElement seam = MapElement::stroked(Shapes::svg("M14 18L82 18"), 0x8D78D6, 2.5);
  // Dashes are set before the seam goes into the list below, which takes a copy. Qt itself counts
  // dash lengths in pen widths, where 5 and 6 at a width of 2.5 would be 2 and 2.4.
  setDashesInPoints(*seam.stroke, {5, 6});
  paintPiece(
      painter, bedBox, origin,
      {
          MapElement::filled(MapShapes::rects({{2, 30, 7, 10}, {87, 30, 7, 10}}), dormInk),
          MapElement::outlined(rounded({2, 6, 92, 28}, 10), on ? 0xB9A6F0 : 0x7D70A8, dormInk, 3),
          seam,
      });
}

void MapPainter::plazaFloor(QPainter& painter) const {
  const double h = seatsHeight();
  // The centre keeps its share of the height: at 355 it is at y 170, at 710 at 340. The rings keep
  // their radii, and the largest reaches 159 with its stroke, beyond a 248-point body, so the
  // caller has to cut the painting to the body.
  const QPointF centre(CorvelMap::buildingWidth / 2, 170 * h / 355);
  std::vector<MapElement> elements{
      MapElement::stroked(circle(centre, 150), 0xF6D3B8, 18, 0.7),
      MapElement::stroked(circle(centre, 105), 0xFBE7A8, 14, 0.7),
      MapElement::stroked(circle(centre, 62), 0xD9ECCB, 12, 0.8),
      MapElement::filled(circle(centre, 26), 0xF9D6E3, 0.8),
  };
  // Planters stand between one row and the next, so there is one pair fewer than rows, and a
  // single row has none.
  for (int e = 0; e < rows - 1; ++e) {
    const double f = CorvelMap::cellHeight * e + 58;
    for (const double x : plazaPlanterLefts) {
      elements.push_back(MapElement::outlined(rounded({x, f, 12, 9}, 2), 0xD9825B, ink, 1.2));
      elements.push_back(MapElement::filled(circle({x + 3, f - 2}, 3.2), 0xFF8FB8));
      elements.push_back(MapElement::filled(circle({x + 9, f - 3}, 3.2), 0xFFE27A));
      elements.push_back(MapElement::filled(circle({x + 6, f - 5}, 3), 0x8FD18F));
    }
  }
  // The bench legs end at u + 10, one point above the seat area's bottom, and start one point
  // inside the plank so that no gap shows.
  const double u = h - 11;
  for (const double x : benchLefts) {
    elements.push_back(MapElement::outlined(rounded({x, u, 34, 6}, 2), 0xC98F55, ink, 1.2));
    elements.push_back(
        MapElement::filled(MapShapes::rects({{x + 3, u + 5, 3, 5}, {x + 28, u + 5, 3, 5}}), ink));
  }
  painter.save();
  painter.translate(0, CorvelMap::band);
  MapElement::paintAll(painter, elements);
  painter.restore();
}

void MapPainter::dormFloor(QPainter& painter) const {
  std::vector<MapElement> elements;
  for (int f = 0; f < rows; ++f) {
    // Each row's strip and its lamps hang from this y, measured from the seat area's top; effects
    // repeats the 18 in its own row positions.
    const double y = CorvelMap::cellHeight * f + 18;
    elements.push_back(
        MapElement::filled(rounded({4, y, 238, 38}, 8), f % 2 == 0 ? 0x7B5FB0 : 0x5F7FB0, 0.55));
    MapElement border = MapElement::stroked(rounded({9, y + 5, 228, 28}, 6), 0xD9CFFA, 1.2, 0.7);
    setDashesInPoints(*border.stroke, {4, 4});
    elements.push_back(border);
    for (const double x : dormLampLefts) {
      elements.push_back(
          MapElement::outlined(rounded({x, y + 16, 10, 10}, 1.5), 0xA07A55, dormInk, 1));
      // The still glow, at the centre and radius that effects uses for the moving one. It goes in
      // before the shade, which then stays untinted.
      if (reduceMotion)
        elements.push_back(MapElement::filled(circle({x + 5, y + 11}, 6), 0xFFE9A8, 0.45));
      elements.push_back(
          MapElement::outlined(Shapes::svg(MapPaths::dormLampShade(x, y)), 0xFFE27A, dormInk, 0.8));
    }
  }
  painter.save();
  // The elements were laid out from the seat area's top, so they are moved below the band in one
  // step.
  painter.translate(0, CorvelMap::band);
  MapElement::paintAll(painter, elements);
  painter.restore();
}
