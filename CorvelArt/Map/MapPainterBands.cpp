/*
 * Paints the strip along the top of each building, in building-local points. Each band fills its
 * background first, then lays its pieces over it from back to front, so the order within a list
 * decides what covers what. The pieces that can move (lamp halos, steam, the fountain's jet) are
 * painted here at rest only when reduceMotion is set; the effects methods hold their moving forms
 * at the same positions, so a piece moved here must move there too.
 */
#include <array>
#include <vector>

#include <QPen>

#include "Map/MapColours.h"
#include "Map/MapElement.h"
#include "Map/MapPainter.h"
#include "Map/MapPaths.h"
#include "Map/MapShapes.h"
#include "Palette/Colour.h"
#include "Shapes/Shapes.h"

namespace {

using MapColours::dormInk;
using MapColours::ink;
using MapColours::white;
using MapShapes::circle;
using MapShapes::rect;
using MapShapes::rounded;

constexpr double bandWidth = 248;
constexpr double bandHeight = 60;
// Each window is 42 wide, so they cover 22 to 64 and 184 to 226; the shelf from 82 to 166 leaves a
// gap beside each for a lamp.
constexpr std::array windowLefts{22.0, 184.0};
constexpr std::array lampCentres{72.0, 176.0};
// The points follow the string's curve in plazaBand, about a point or less below it: at x 50 the
// curve is at y 11.15 and the pennant at 12.
constexpr std::array<QPointF, 8> pennantAnchors{
    {{20, 9}, {50, 12}, {80, 14}, {110, 15}, {140, 15}, {170, 14}, {200, 12}, {226, 9}}};

}  // namespace

void MapPainter::bandBackground(QPainter& painter, std::uint32_t wall,
                                std::optional<std::uint32_t> floor) const {
  painter.fillPath(rect({0, 0, bandWidth, bandHeight}), Colour::srgb(wall));
  if (floor) painter.fillPath(rect({0, 46, bandWidth, 14}), Colour::srgb(*floor));
}

void MapPainter::workshopBand(QPainter& painter) const {
  bandBackground(painter, 0xF6E7CC, 0xE2C79C);
  // At busy 0 the lamps have no halo and there is no steam, as in workshopMotion, which then
  // returns at once.
  const bool stillEffects = reduceMotion && busy > 0;
  std::vector<MapElement> elements{MapElement::filled(rect({0, 44, bandWidth, 3}), 0xC9A777)};
  for (const double x : windowLefts)
    elements.push_back(MapElement::outlined(rounded({x, 8, 42, 30}, 4), 0xBFE3FF, ink, 2));
  for (const double x : windowLefts)
    elements.push_back(MapElement::stroked(Shapes::svg(MapPaths::windowBars(x)), ink, 2));
  // The things on the shelf end at y 20, its top edge: 8 + 12, 10 + 10, 6 + 14. The lamp cords in
  // the last element repeat the x values of lampCentres and must change with them.
  elements.insert(elements.end(),
                  {
                      MapElement::filled(rect({82, 20, 84, 4}), 0xA7754A),
                      MapElement::outlined(rounded({88, 8, 10, 12}, 2), 0xFFD27A, ink, 1.5),
                      MapElement::outlined(rounded({103, 10, 9, 10}, 2), 0xFF9BB8, ink, 1.5),
                      MapElement::outlined(rounded({117, 6, 11, 14}, 2), 0xB9E4C9, ink, 1.5),
                      MapElement::filled(rect({136, 7, 5, 13}), 0x7FA7E0),
                      MapElement::filled(rect({142, 9, 5, 11}), 0xE98C6F),
                      MapElement::filled(rect({148, 6, 5, 14}), 0xF2C85B),
                      MapElement::stroked(Shapes::svg("M72 0L72 14M176 0L176 14"), ink, 1.2),
                  });
  // The halo goes in before the shade, so it tints the wall and the cord but not the shade.
  for (const double x : lampCentres) {
    if (stillEffects)
      elements.push_back(
          MapElement::filled(circle({x, 20}, 11), 0xFFE27A, MapMotion::haloStrength(busy)));
    elements.push_back(MapElement::outlined(Shapes::svg(MapPaths::workshopLampShade(x)),
                                            busy == 0 ? 0xCFC6B8 : 0xFFE27A, ink, 1.2));
  }
  elements.insert(elements.end(),
                  {
                      MapElement::outlined(rounded({226, 30, 14, 16}, 2), 0xD6407A, ink, 1.5),
                      MapElement::filled(rect({229, 38, 8, 6}), white),
                  });
  if (stillEffects)
    elements.push_back(
        MapElement::stroked(Shapes::svg("M233 27C231 24 235 23 233 20"), white, 1.6, 0.9));
  elements.insert(elements.end(),
                  {
                      MapElement::outlined(rect({5, 40, 11, 12}), 0xD9825B, ink, 1.5),
                      MapElement::filled(circle({7, 34}, 6), 0x7CC47F),
                      MapElement::filled(circle({14, 31}, 6), 0x8FD18F),
                  });
  MapElement::paintAll(painter, elements);
}

void MapPainter::plazaBand(QPainter& painter) const {
  QPainterPath pennants = MapShapes::gathered();
  for (const QPointF anchor : pennantAnchors)
    pennants.addPath(Shapes::svg(MapPaths::pennant(anchor.x(), anchor.y())));
  // The fountain's basin and column share the centre x 124, where fountainSpout's curves start, at
  // the column's top, y 30.
  const std::vector<MapElement> elements{
      MapElement::filled(rect({0, 0, bandWidth, bandHeight}), 0xDFF0D2),
      MapElement::stroked(Shapes::svg("M0 6Q124 22 248 6"), ink, 1.2),
      MapElement::filled(pennants, 0xFF8FB8),
      MapElement::outlined(circle({22, 32}, 15), 0x7CC47F, ink, 1.5),
      MapElement::filled(rect({19, 44, 6, 12}), 0xA7754A),
      MapElement::outlined(circle({226, 32}, 15), 0x7CC47F, ink, 1.5),
      MapElement::filled(rect({223, 44, 6, 12}), 0xA7754A),
      MapElement::filled(rect({66, 22, 3, 34}), ink),
      MapElement::outlined(circle({67.5, 21}, 5), 0xFFE27A, ink, 1.5),
      MapElement::filled(rect({179, 22, 3, 34}), ink),
      MapElement::outlined(circle({180.5, 21}, 5), 0xFFE27A, ink, 1.5),
      MapElement::outlined(MapShapes::ellipse({88, 42, 72, 16}), 0x9FD3FF, ink, 2),
      MapElement::outlined(rect({120, 30, 8, 20}), 0xE8EEF5, ink, 1.5),
  };
  MapElement::paintAll(painter, elements);
  if (reduceMotion) fountainSpout(painter, 0);
}

void MapPainter::dormBand(QPainter& painter) const {
  // The sky's second circle takes this colour to cut the first into a crescent, so it must equal
  // the window's fill.
  constexpr std::uint32_t pane = 0x24203D;
  bandBackground(painter, 0x4A4170, 0x3F3762);
  MapElement::outlined(rounded({96, 6, 56, 34}, 4), pane, dormInk, 3).paint(painter);

  const std::vector<MapElement> sky{
      MapElement::filled(circle({135.5, 21}, 9), 0xFFE9A8),
      MapElement::filled(circle({139.5, 18.5}, 8), pane),
      MapElement::filled(circle({106, 14}, 1.2), white),
      MapElement::filled(circle({114, 28}, 1), white),
      MapElement::filled(circle({146, 33}, 1.2), white),
  };
  painter.save();
  // The window's 3-point stroke reaches 1.5 inside its rectangle, so the clip starts at 97.5 and
  // 7.5 and keeps the sky off the frame. Intersecting keeps a clip the caller set, which replacing
  // would lose.
  painter.setClipPath(rounded({97.5, 7.5, 53, 31}, 3), Qt::IntersectClip);
  MapElement::paintAll(painter, sky);
  painter.restore();

  // The string is two curves that stop at x 96 and 152, the window's sides. The standing pieces
  // end at y 46, where the floor begins: 22 + 24 and 26 + 20.
  const std::vector<MapElement> room{
      MapElement::stroked(Shapes::svg("M0 8Q60 22 96 10M152 10Q190 22 248 8"), dormInk, 1.2),
      MapElement::filled(circle({20, 12}, 2.4), 0xFFE27A),
      MapElement::filled(circle({44, 15}, 2.4), 0xFF9BB8),
      MapElement::filled(circle({70, 15}, 2.4), 0x9FD3FF),
      MapElement::filled(circle({176, 15}, 2.4), 0xFFE27A),
      MapElement::filled(circle({202, 15}, 2.4), 0xFF9BB8),
      MapElement::filled(circle({228, 12}, 2.4), 0x9FD3FF),
      MapElement::outlined(rect({14, 22, 34, 24}), 0x6B5A9A, dormInk, 1.5),
      MapElement::filled(rect({17, 25, 5, 9}), 0xFF9BB8),
      MapElement::filled(rect({23, 26, 5, 8}), 0x9FD3FF),
      MapElement::filled(rect({29, 25, 5, 9}), 0xFFE27A),
      MapElement::filled(rect({17, 36, 28, 2}), dormInk),
      MapElement::filled(rect({210, 26, 3, 20}), dormInk),
      MapElement::outlined(Shapes::svg("M203 26L220 26L216 17L207 17Z"), 0xFFE27A, dormInk, 1.5),
  };
  MapElement::paintAll(painter, room);
}

void MapPainter::fountainSpout(QPainter& painter, double lift) const {
  QPen jet(Colour::srgb(0x6FB8F0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  jet.setMiterLimit(10);
  painter.save();
  // y grows downwards, so a positive lift needs a negative shift.
  painter.translate(0, -lift);
  painter.strokePath(Shapes::svg("M124 30C118 20 110 24 108 32M124 30C130 20 138 24 140 32"), jet);
  painter.restore();
}
