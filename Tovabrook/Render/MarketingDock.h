#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QPainter>
#include <QSizeF>

#include "Motion/ArtEnvironment.h"
#include "Sheets/SheetItem.h"

// The made-up desktop's Dock: a row of app tiles, the app's own icon, a separator and the trash,
// on a frosted rounded shelf, every tile `icon` points wide.
struct MarketingDock {
  // One app's tile: a rounded gradient body with a symbol or a short text over it.
  struct Tile {
    std::string id;
    // Top to bottom, 0xRRGGBB; a tile with a glyph has at least two.
    std::vector<std::uint32_t> colors;
    std::optional<std::string> glyph;
    std::optional<std::string> text;
    bool running = false;

    bool operator==(const Tile&) const = default;
  };

  double icon = 58;
  std::vector<Tile> tiles = standardTiles();

  // Files, browser, mail, chat, notes, terminal and code.
  static std::vector<Tile> standardTiles();
  // A pale tile wears a dark glyph; the notes tile keeps its white one on its yellow.
  static bool isLight(const Tile& tile);

  // Its pieces are named "tile" (each app's cell, the app's own icon and the trash, in order),
  // "dot" (each cell's running dot, clear when stopped) and "separator".
  SheetItem item() const;
  QSizeF size() const { return item().size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const;
};
