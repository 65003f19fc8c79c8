#pragma once

#include <cstdint>
#include <optional>

#include <QPainterPath>

// One painted part of a character, in box units.
struct CharacterPiece {
  QPainterPath path;
  // 0xRRGGBB; none leaves the piece unfilled.
  std::optional<std::uint32_t> fill;
  // Stroked in ink at 3.2 when the piece has no line of its own.
  bool ink = false;
  // 0xRRGGBB of the piece's own outline, which wins over ink.
  std::optional<std::uint32_t> line;
  // Read only with a line.
  double lineWidth = 0;
  // The fill and line follow the colour variant; ink never does.
  bool rotates = false;

  // The width of the outline the piece is drawn with: its line, else ink, else none.
  double outlineWidth() const;

  bool operator==(const CharacterPiece&) const = default;
};
