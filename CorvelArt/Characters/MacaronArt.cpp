/*
 * Builds the macaron from the bottom up: lower shell and rim, filling, upper shell and rim, then a
 * highlight. The two rim helpers run just once, while pieces() fills its static list.
 */
#include "Characters/MacaronArt.h"

#include "Characters/ArtShapes.h"
#include "Shapes/Shapes.h"

using namespace ArtShapes;

namespace {

// The lower shell's rim, ruffled in ten-unit spans that bulge up into the filling.
QPainterPath bottomFeet() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.moveTo(29, 88);
  path.quadTo(34, 84, 38, 88);
  // Seven spans take x from 38 to 108; the narrower first and last curves fit the rim to the
  // shell.
  for (double x = 38; x < 108; x += 10) path.quadTo(x + 5, 84, x + 10, 88);
  path.quadTo(111, 85, 112, 88);
  return path;
}

// The upper shell's rim, bulging down.
QPainterPath topFeet() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.moveTo(27, 79);
  // Eight spans from 27 to 107. Each curve dips to y 81, half way to its control point at 83.
  for (double x = 27; x < 107; x += 10) path.quadTo(x + 5, 83, x + 10, 79);
  path.quadTo(111, 82, 113, 79);
  return path;
}

}  // namespace

std::vector<CharacterPiece> MacaronArt::pieces(bool, double) const {
  static const std::vector<CharacterPiece> made = {
      inked(Shapes::svg("M28 88 L112 88 Q114 112 70 112 Q26 112 28 88 Z"), 0xFFB7CB, true),
      inkLine(bottomFeet(), true),
      inked(rounded({30, 78, 80, 11}, 5), 0xFFF4E6, false),
      inked(Shapes::svg("M26 79 Q26 44 70 44 Q114 44 114 79 Z"), 0xFFB7CB, true),
      inkLine(topFeet(), true),
      line(Shapes::svg("M44 56 Q50 50 58 49"), 0xFFE3EC, 4, true),
  };
  return made;
}
