#pragma once

#include <QWidget>

#include "Tiles/SeriousTile.h"

// One plain-look initials tile for the windows' rows and legends: the tile at its own size, its
// square at the widget's top left but for the room a dot needs above it. It paints no
// background, lets every click through to the owner underneath and is named by the tile's label.
class SeriousTileWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SeriousTileWidget(SeriousTile tile, QWidget* parent = nullptr);

  const SeriousTile& tile() const { return tile_; }
  // Where the tile's square stands in the widget.
  QRectF square() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SeriousTile tile_;
};
