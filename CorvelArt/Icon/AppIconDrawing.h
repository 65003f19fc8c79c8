#pragma once

#include <QPainter>
#include <QRectF>

// The app icon's artwork: a pink rounded tile with a soft gloss and the pudding standing on it,
// smiling. Small icons draw the pudding larger and with a thicker outline, so that it still reads.
struct AppIconDrawing {
  // The tile's rectangle, in the painter's units.
  QRectF tile;
  // The pudding's width as a share of the tile's.
  double characterScale = 0.7;
  // Extra sticker-outline width handed to the pudding's drawing.
  double outline = 0;

  // The drawing of an icon `pixels` wide: its size's character scale and outline, the tile inset
  // by 100 of every 1024 pixels.
  static AppIconDrawing forPixels(int pixels);

  // Leaves the painter as it found it. Only the gloss is cut to the tile; the ground shadow and
  // the pudding may reach past it.
  void draw(QPainter& painter) const;

  bool operator==(const AppIconDrawing&) const = default;
};
