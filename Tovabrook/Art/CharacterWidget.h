#pragma once

#include <memory>

#include <QPointF>
#include <QWidget>

#include "Art/ArtEnvironmentFollower.h"
#include "Motion/ArtEnvironment.h"
#include "Motion/CorvelTimeline.h"
#include "Motion/TimelineScheduler.h"
#include "View/CharacterView.h"

// One animated character for the windows, menus and prompts: the view with its own timeline,
// covering exactly what a frame may paint round the square it is placed on. It paints no
// background and lets every click through to the owner underneath; it animates only while shown.
// The nearest art environment holder above it, read whenever it is shown or moved to another
// parent, steers the environment it was given.
class CharacterWidget : public QWidget {
  Q_OBJECT

 public:
  CharacterWidget(CharacterView view, ArtEnvironment environment, CorvelTimeline::Clock clock,
                  std::unique_ptr<TimelineScheduler> scheduler, QWidget* parent = nullptr);
  // On the wall clock and a precise Qt timer.
  CharacterWidget(CharacterView view, ArtEnvironment environment, QWidget* parent = nullptr);

  // Stands the character's square with its top left at this point of the parent.
  void placeAt(QPointF frameTopLeft);
  QPointF frameTopLeft() const { return frameTopLeft_; }

  // The environment as given; the timeline runs it under the nearest holder.
  void setEnvironment(ArtEnvironment environment);
  const CorvelTimeline& timeline() const { return timeline_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Art time of the frame shown; before the first tick, the time the widget was made.
  double time() const;
  void fitToOverflow();
  void followScreen();
  void applyEnvironment();

  CharacterView view_;
  QPointF frameTopLeft_;
  ArtEnvironment given_;
  CorvelTimeline timeline_;
  QMetaObject::Connection screenChange_;
  ArtEnvironmentFollower holder_;
};
