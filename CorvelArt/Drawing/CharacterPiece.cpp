/*
 * A piece's own line, even one of zero width, wins over ink.
 */
#include "Drawing/CharacterPiece.h"

#include "Palette/Palette.h"

double CharacterPiece::outlineWidth() const {
  if (line) return lineWidth;
  return ink ? Palette::inkLineWidth : 0;
}
