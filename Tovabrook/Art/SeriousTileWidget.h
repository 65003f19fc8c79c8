#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "Motion/TimelineScheduler.h"
#include "Tiles/SeriousTile.h"
#include "Time/Instant.h"

// One plain-look initials tile for the windows' rows and legends: the tile at its own size, its
// square at the widget's top left but for the room a dot needs above it. It paints no
// background, lets every click through to the owner underneath and is named by the tile's label.
// Given a change of colours, it repaints frame by frame until the change ends, at the time of the
// nearest art environment holder when that holder freezes one.
class SeriousTileWidget : public QWidget {
  Q_OBJECT

 public:
  using Clock = std::function<Instant()>;

  // On the wall clock and a precise Qt timer.
  explicit SeriousTileWidget(SeriousTile tile, QWidget* parent = nullptr);
  SeriousTileWidget(SeriousTile tile, Clock clock, std::unique_ptr<TimelineScheduler> scheduler,
                    QWidget* parent = nullptr);
  ~SeriousTileWidget() override;

  const SeriousTile& tile() const { return tile_; }
  // A tile of the same size and dot, for a new name or state.
  void setTile(SeriousTile tile);
  const std::optional<SeriousTile::Transition>& transition() const { return transition_; }
  void setTransition(std::optional<SeriousTile::Transition> transition);

  // Where the tile's square stands in the widget.
  QRectF square() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  SeriousTile tile_;
  Clock clock_;
  std::unique_ptr<TimelineScheduler> scheduler_;
  std::optional<SeriousTile::Transition> transition_;
};
