/*
 * Paints a room at night, with its layout worked out by functions that depend on the scene alone.
 * The window hangs on glass: the frame, the moon and the stars are all placed from that rectangle.
 * The string lights hang on wires, from which bulbs derives its positions and which stringLights
 * walks again in the same order. draw runs from the wall to the lights, and its order decides what
 * covers what. Nothing is kept between calls.
 */
#include "Scenes/NightRoomScene.h"

#include <array>
#include <cstddef>

#include <QPen>
#include <QPolygonF>

#include "Paint/ContinuousRoundedRect.h"
#include "Paint/DashedPen.h"
#include "Paint/RoundPen.h"
#include "Palette/Colour.h"
#include "Shapes/Shapes.h"

namespace {

constexpr std::uint32_t woodHex = 0xE8C39C;
constexpr std::uint32_t brassHex = 0xC9A27A;

// fx and fy are fractions of the glass, not of the canvas, so the stars move and spread with the
// window.
struct Star {
  double fx;
  double fy;
  double radius;  // in units
};
constexpr std::array<Star, 7> stars{{
    {0.12, 0.25, 5.2},
    {0.30, 0.70, 3.9},
    {0.45, 0.20, 3.38},
    {0.62, 0.60, 4.68},
    {0.90, 0.78, 3.38},
    {0.20, 0.86, 3.12},
    {0.55, 0.88, 2.86},
}};

// All in units: dx is where the leaf starts beside the pot's middle, and tipShift moves the tip
// sideways from there. The first leaf starts at -8 and ends at -22.
struct Leaf {
  double dx;
  double length;
  double tipShift;
};
constexpr std::array<Leaf, 3> leaves{{{-8, 46, -14}, {0, 58, 0}, {8, 44, 14}}};

// Fractions of the canvas width. Each span starts where the one before it ends, so neighbouring
// wires meet at the same point.
struct Span {
  double from;
  double to;
};
constexpr std::array<Span, 3> spans{{{0, 0.34}, {0.34, 0.66}, {0.66, 1}}};

constexpr std::array<std::uint32_t, 3> bulbColours{0xFFE27A, 0xFFB3C8, 0xA6F0CF};

// Qt's default rule is odd-even, which leaves holes where a path overlaps itself; winding fills
// them.
QPainterPath windingPath() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath closedPolygon(const QPolygonF& corners) {
  QPainterPath path = windingPath();
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

void paintWindow(QPainter& painter, const ScenePainter& scene) {
  const double u = scene.unit();
  const QRectF g = NightRoomScene::glass(scene);
  scene.fillAndOutline(painter, continuousRoundedRect(NightRoomScene::frame(scene), 8 * u),
                       woodHex);
  QPainterPath glass = windingPath();
  glass.addRoundedRect(g, 4 * u, 4 * u);
  scene.fillAndOutline(painter, glass, 0x342D5E);

  const QColor starColour = Colour::srgb(0xFFF3B0);
  for (const Star& star : stars) {
    const QPointF center(g.left() + star.fx * g.width(), g.top() + star.fy * g.height());
    painter.fillPath(Shapes::spark(center, star.radius * u), starColour);
  }
  scene.fillAndOutline(painter, NightRoomScene::moon(scene), 0xFFE38A);

  // The cross comes after the stars and the moon, so it passes in front of them.
  QPainterPath bars = windingPath();
  bars.moveTo(g.center().x(), g.top());
  bars.lineTo(g.center().x(), g.bottom());
  bars.moveTo(g.left(), g.center().y());
  bars.lineTo(g.right(), g.center().y());
  painter.strokePath(bars, ScenePainter::plainPen(Colour::srgb(woodHex), 7 * u));
  // A thin ink line along the middle of the wide wooden bars; stroked before the wood, it would
  // vanish under it.
  painter.strokePath(bars, scene.inkPen(1.6 * u));
}

void paintFloor(QPainter& painter, const ScenePainter& scene) {
  QPainterPath floor = windingPath();
  // The extra width and the full canvas height put the side and bottom edges outside the canvas,
  // leaving the top edge in view at 0.58 of the height.
  floor.addRect(QRectF(-5, 0.58 * scene.height, scene.width + 10, scene.height));
  scene.fillAndOutline(painter, floor, 0x5F4F86);
}

void paintBoardsAndRug(QPainter& painter, const ScenePainter& scene) {
  const double u = scene.unit();
  const double w = scene.width;
  const double h = scene.height;
  QPainterPath boards = windingPath();
  for (const double y : NightRoomScene::floorBoardRows(scene)) {
    boards.moveTo(0, y);
    boards.lineTo(w, y);
  }
  painter.strokePath(boards, ScenePainter::plainPen(Colour::srgb(0x56487B), 2 * u));

  // Painted after the boards, so it hides the stretches of them that it covers between 0.7 and
  // 0.97 of the height.
  const QRectF rugBounds(0.1 * w, 0.7 * h, 0.8 * w, 0.27 * h);
  QPainterPath rug = windingPath();
  rug.addEllipse(rugBounds);
  scene.fillAndOutline(painter, rug, 0x9C76AA);

  QPainterPath stitching = windingPath();
  stitching.addEllipse(rugBounds.adjusted(12 * u, 8 * u, -12 * u, -8 * u));
  QPen thread(Colour::srgb(0xAD87B8), ScenePainter::outlineWidth * u, Qt::SolidLine, Qt::RoundCap,
              Qt::MiterJoin);
  thread.setMiterLimit(10);
  // The stitches keep their length on any canvas; only the gaps grow with it.
  setDashesInPoints(thread, {2, 8 * u});
  painter.strokePath(stitching, thread);
}

}  // namespace

namespace NightRoomScene {

// Centred across the canvas. The width follows the unit but the height follows the canvas: with a
// unit of 1, a canvas of 400 by 300 gives a glass at (120, 39), 160 by 90.
QRectF glass(const ScenePainter& scene) {
  const double u = scene.unit();
  return {0.5 * scene.width - 80 * u, 0.13 * scene.height, 160 * u, 0.3 * scene.height};
}

QRectF frame(const ScenePainter& scene) {
  const double grow = 8 * scene.unit();
  return glass(scene).adjusted(-grow, -grow, grow, grow);
}

std::vector<QRectF> stripes(const ScenePainter& scene) {
  const double u = scene.unit();
  std::vector<QRectF> made;
  // Counted rather than summed, so that no rounding adds or drops a stripe at the edge.
  for (int i = 0;; ++i) {
    // Stripes and gaps are both 17 units wide, starting with a gap. With a unit of 1 and a width
    // of 100 they start at 17, 51 and 85, and the last runs past the edge. The unit must be
    // positive, since x has to grow for the loop to end.
    const double x = 17 * u + 34 * u * i;
    if (!(x < scene.width)) break;
    // The stripes end at 0.58 of the height, where paintFloor sets the floor's top edge; change
    // the two together, or a gap or overlap appears.
    made.emplace_back(x, 0, 17 * u, 0.58 * scene.height);
  }
  return made;
}

QPointF moonCenter(const ScenePainter& scene) {
  const QRectF g = glass(scene);
  return {g.left() + 0.76 * g.width(), g.top() + 0.32 * g.height()};
}

QPainterPath moon(const ScenePainter& scene) {
  const double u = scene.unit();
  const QPointF m = moonCenter(scene);
  const QPainterPath disc = ScenePainter::Circle{m, 17 * u}.path();
  // The bite has a radius of 14.45 units and its centre lies about 9.4 units to the upper right.
  // It reaches past the disc on that side, which opens the crescent, and leaves about 12 units at
  // the thickest part on the lower left.
  const QPainterPath bite = ScenePainter::Circle{m + QPointF(8, -5) * u, 0.85 * 17 * u}.path();
  QPainterPath crescent = disc.subtracted(bite);
  crescent.setFillRule(Qt::WindingFill);
  return crescent;
}

std::vector<double> floorBoardRows(const ScenePainter& scene) {
  std::vector<double> rows;
  for (int i = 0;; ++i) {
    // Gives rows at 0.68, 0.78, 0.88 and 0.98 of the height; the next, 1.08, ends the loop.
    const double fraction = 0.68 + 0.1 * i;
    if (!(fraction < 1)) break;
    rows.push_back(fraction * scene.height);
  }
  return rows;
}

// The quadratic Bézier formula, the same curve that quadTo draws in stringLights, so a bulb placed
// by it sits under the drawn wire.
QPointF Wire::pointAt(double t) const {
  return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
}

std::vector<Wire> wires(const ScenePainter& scene) {
  const double top = 0.04 * scene.height;
  std::vector<Wire> made;
  for (const Span& span : spans) {
    const double x0 = span.from * scene.width;
    const double x1 = span.to * scene.width;
    // The control point pulls the wire down without lying on it: halfway along, the wire hangs at
    // 0.085 of the height, midway between 0.04 and 0.13.
    made.push_back({{x0, top}, {(x0 + x1) / 2, 0.13 * scene.height}, {x1, top}});
  }
  return made;
}

std::vector<Bulb> bulbs(const ScenePainter& scene) {
  const double u = scene.unit();
  std::vector<Bulb> made;
  for (const Wire& wire : wires(scene)) {
    for (int i = 1; i <= bulbsPerWire; ++i) {
      // Dividing by one more than the count keeps bulbs off the wire's ends: four bulbs would sit
      // at 0.2, 0.4, 0.6 and 0.8. The conversion to double prevents an integer division, which
      // would make each of them 0.
      const QPointF onWire = wire.pointAt(i / double(bulbsPerWire + 1));
      // Counts the bulbs made so far on all the wires, so the colours carry on from one wire to
      // the next instead of starting over.
      const std::uint32_t hex = bulbColours[made.size() % bulbColours.size()];
      // The centre hangs 7 units below the wire and the glass is 11.2 high, so its top is 1.4
      // units clear of the wire.
      made.push_back({onWire, onWire + QPointF(0, 7 * u), QSizeF(8.8 * u, 11.2 * u), hex});
    }
  }
  return made;
}

// The base is the middle of the pot's bottom edge. The leaves start 26 units above it and are
// painted in table order, each over the one before, with the pot last.
void plant(QPainter& painter, const ScenePainter& scene, QPointF base) {
  const double u = scene.unit();
  const double startY = base.y() - 26 * u;
  for (const Leaf& leaf : leaves) {
    const QPointF s(base.x() + leaf.dx * u, startY);
    const QPointF t(base.x() + (leaf.dx + leaf.tipShift) * u, startY - leaf.length * u);
    QPainterPath shape = windingPath();
    shape.moveTo(s);
    // Both curves bend through control points 20 units below the tip, one on each side of the
    // start, so the leaf is broad in the middle and comes to a point at the top.
    shape.quadTo(s.x() - 12 * u, t.y() + 20 * u, t.x(), t.y());
    shape.quadTo(s.x() + 12 * u, t.y() + 20 * u, s.x(), s.y());
    shape.closeSubpath();
    scene.fillAndOutline(painter, shape, 0x7CC49A);
  }
  // The rim stands above the leaves' starts and hides their ends.
  const QPolygonF pot{base + QPointF(-18, -30) * u, base + QPointF(18, -30) * u,
                      base + QPointF(13, 0) * u, base + QPointF(-13, 0) * u};
  scene.fillAndOutline(painter, closedPolygon(pot), 0xD98D6A);
}

void lamp(QPainter& painter, const ScenePainter& scene, QPointF base) {
  const double u = scene.unit();
  const double top = base.y() - 120 * u;
  QPainterPath pole = windingPath();
  pole.moveTo(base);
  // The pole stops 14 units below the shade's top. The shade is 24 units tall and painted later,
  // so it hides that end, as the foot does the lower one.
  pole.lineTo(base.x(), top + 14 * u);
  painter.strokePath(pole, scene.inkPen(4 * u));
  // Brass 2 units wide over ink 4 units wide leaves an ink edge of 1 unit on either side.
  painter.strokePath(pole, roundPen(Colour::srgb(brassHex), 2 * u));

  const QPolygonF shade{{base.x() - 14 * u, top},
                        {base.x() + 14 * u, top},
                        {base.x() + 24 * u, top + 24 * u},
                        {base.x() - 24 * u, top + 24 * u}};
  scene.fillAndOutline(painter, closedPolygon(shade), 0xFFE08A);

  QPainterPath foot = windingPath();
  foot.addEllipse(base, 16 * u, 4 * u);
  scene.fillAndOutline(painter, foot, brassHex);
}

void stringLights(QPainter& painter, const ScenePainter& scene) {
  const double u = scene.unit();
  const std::vector<Bulb> all = bulbs(scene);
  const std::vector<Wire> spanWires = wires(scene);
  for (std::size_t span = 0; span < spanWires.size(); ++span) {
    const Wire& wire = spanWires[span];
    QPainterPath line = windingPath();
    line.moveTo(wire.from);
    line.quadTo(wire.control, wire.to);
    painter.strokePath(line, scene.inkPen(1.8 * u));
    for (int i = 0; i < bulbsPerWire; ++i) {
      // Relies on bulbs filling its list wire by wire, with bulbsPerWire entries for each; a
      // change to that order or count has to be made here too.
      const Bulb& bulb = all[span * bulbsPerWire + static_cast<std::size_t>(i)];
      // The faint halo goes under the solid glass, which would otherwise be tinted by it.
      painter.fillPath(ScenePainter::Circle{bulb.center, 11 * u}.path(),
                       Colour::srgb(bulb.hex, 0.18));
      QPainterPath glass = windingPath();
      glass.addEllipse(bulb.center, bulb.size.width() / 2, bulb.size.height() / 2);
      painter.fillPath(glass, Colour::srgb(bulb.hex));
      painter.strokePath(glass, scene.inkPen(1.6 * u));
    }
  }
}

void draw(QPainter& painter, const ScenePainter& scene) {
  scene.fillAll(painter, 0x4A3F70);
  const QColor stripe = Colour::srgb(0x51457A);
  for (const QRectF& rect : stripes(scene)) painter.fillRect(rect, stripe);
  paintWindow(painter, scene);
  // The floor goes down before the plant and the lamp, so that both stand on it with their
  // feet showing; the boards and the rug lie lower than the feet.
  paintFloor(painter, scene);
  plant(painter, scene, scene.at(0.07, 0.6));
  lamp(painter, scene, scene.at(0.93, 0.6));
  paintBoardsAndRug(painter, scene);
  // Last of all, so that the wires and the translucent halos lie over whatever they cross.
  stringLights(painter, scene);
}

}  // namespace NightRoomScene
