/*
 * Draws a standing roll: a tube, stripes cut to fit it, its end and a spiral on that end. The
 * tube's outline serves both as a piece and as the stripes' cutter, so the two stay in step.
 * Stripes and spiral share one colour, which each flavour table replaces once for both.
 */
#include "Characters/EggRollArt.h"

#include <array>
#include <cmath>
#include <string>

#include <QTransform>

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

const QPainterPath& tube() {
  static const QPainterPath made = Shapes::svg("M40 18 L40 104 Q70 120 100 104 L100 18 Z");
  return made;
}

std::string point(double x, double y) { return Shapes::number(x) + " " + Shapes::number(y); }

// Bands rising from left to right, as a stripe wound round the roll, kept 1.5 inside its walls.
QPainterPath stripes() {
  std::string text;
  for (double y0 = 30; y0 <= 132; y0 += 32) {
    // For y0 = 30 the band spans y 29 to 39 at x 30 and 9 to 19 at x 110. Its ends lie beyond the
    // tube's walls at 40 and 100, so the cut below decides where it stops.
    text += "M" + point(30, y0 - 1) + " Q" + point(70, y0 - 7) + " " + point(110, y0 - 21) + " L" +
            point(110, y0 - 11) + " Q" + point(70, y0 + 3) + " " + point(30, y0 + 9) + " Z ";
  }
  QPainterPath walls;
  walls.addRect(41.5, 0, 57, 140);
  return Shapes::svg(text).intersected(tube().intersected(walls));
}

// A spiral of 2.2 turns, flattened onto the end's ellipse.
QPainterPath roll() {
  QPainterPath spiral;
  spiral.setFillRule(Qt::WindingFill);
  for (int i = 0; i <= 90; ++i) {
    // The radius grows from 2 to 23, or 23 × 0.34 = 7.82 in height once flattened, within the
    // end's half-axes of 30 and 8.5.
    const double r = 2 + 21.0 * i / 90;
    const double a = 0.4 + 13.823007675795091 * i / 90;
    const QPointF p(70 + r * std::cos(a), 18 + r * std::sin(a));
    if (i == 0)
      spiral.moveTo(p);
    else
      spiral.lineTo(p);
  }
  // The calls take effect from last to first: the centre goes to the origin, the height shrinks,
  // the centre returns. Scaling alone would lift the centre from y 18 to 6.12.
  return QTransform().translate(70, 18).scale(1, 0.34).translate(-70, -18).map(spiral);
}

}  // namespace

std::vector<CharacterPiece> EggRollArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(tube(), 0xFFF3D8, true),
      flat(stripes(), 0xF0B35E, true),
      inked(ellipse({40, 9.5, 60, 17}), 0xFFE7B8, true),
      line(roll(), 0xF0B35E, 2.4, true),
      line(Shapes::svg("M47 34 L47 92"), 0xFFFFFF, 4, true),
  };
  return made;
}

std::span<const ColourSwaps> EggRollArt::flavors() const {
  static const std::array<ColourSwaps, 4> tables = {{
      {{0xFFF3D8, 0xFAEAD2}, {0xF0B35E, 0x8A5A40}, {0xFFE7B8, 0xF0D6B4}},
      {{0xFFF3D8, 0xF4F6DC}, {0xF0B35E, 0x9CC46A}, {0xFFE7B8, 0xE2ECBC}},
      {{0xFFF3D8, 0xFFF0E8}, {0xF0B35E, 0xF08A8A}, {0xFFE7B8, 0xFFDCD2}},
      {{0xFFF3D8, 0xF6F0EA}, {0xF0B35E, 0x8A8088}, {0xFFE7B8, 0xE2DAD6}},
  }};
  return tables;
}
