#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "Drawing/CharacterPiece.h"
#include "Palette/CharacterPalette.h"

// What a character's art supplies to the painter, in the 140 × 140 box. Each art type is one
// final class with a single instance.
class CharacterArt {
 public:
  virtual ~CharacterArt() = default;

  // The character's nickname.
  virtual std::string_view name() const = 0;
  // The body colour the face is given, before the colour variant.
  virtual std::uint32_t skin() const = 0;
  virtual QPointF faceCenter() const = 0;
  // The y of the line the character stands on.
  virtual double ground() const = 0;
  // In paint order, at art time t.
  virtual std::vector<CharacterPiece> pieces(bool deepSleep, double t) const = 0;
  // The swap tables of variants 1 to 4; none turns the hue instead.
  virtual std::span<const ColourSwaps> flavors() const { return {}; }

 protected:
  CharacterArt() = default;
  CharacterArt(const CharacterArt&) = default;
  CharacterArt& operator=(const CharacterArt&) = default;
};
