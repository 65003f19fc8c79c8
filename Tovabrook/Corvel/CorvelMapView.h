#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include "Art/ArtEnvironmentFollower.h"
#include "Corvel/FriendDragPress.h"
#include "Corvel/FriendDropDelegate.h"
#include "Corvel/MapEvaluation.h"
#include "Corvel/MapLayers.h"
#include "Map/CorvelMapArt.h"
#include "Map/WalkState.h"
#include "Motion/ArtEnvironment.h"
#include "Motion/CorvelTimeline.h"
#include "Motion/TimelineScheduler.h"
#include "Paint/KeptPicture.h"
#include "Scene/SceneKind.h"
#include "View/CharacterFrames.h"

class AppModel;
class QMenu;

// The Corvel map of the dessert look on one painted canvas: the buildings, every friend seated
// in the building of its state or walking to it, their bubbles and bells, and the pointer's
// hover, clicks and context menu. It keeps the walk state, syncs it with the store's friends at
// each evaluation (coalesced to one per turn of the event loop) and publishes the seats to the
// model. It paints the map at its natural size times a scale, and takes pointer positions back
// through the same scale, so that seats and walks never change with the window. Main thread
// only.
class CorvelMapView : public QWidget {
  Q_OBJECT

 public:
  // The wake-ups the map runs on: the characters' next frame, the moving effects' timeline, the
  // walkers' frames and the end of the next walk.
  struct Schedulers {
    std::unique_ptr<TimelineScheduler> characters;
    std::unique_ptr<TimelineScheduler> effects;
    std::unique_ptr<TimelineScheduler> walkers;
    std::unique_ptr<TimelineScheduler> settle;

    // On precise Qt timers.
    static Schedulers precise();
  };

  static constexpr double cornerRadius = 14;
  // How far past the held friend's box the pointer may stray before the friend walks on.
  static constexpr double releaseMargin = 12;
  static constexpr double settleDelay = 0.02;

  CorvelMapView(AppModel& model, int minRows, SceneKind scene, QWidget* parent = nullptr);
  CorvelMapView(AppModel& model, int minRows, SceneKind scene, Schedulers schedulers,
                QWidget* parent = nullptr);
  ~CorvelMapView() override;

  double scale() const { return scale_; }
  // Above 0; the widget's size follows.
  void setScale(double scale);
  // 778 by the map's height for its rows.
  QSizeF naturalSize() const;

  const WalkState& walkState() const { return walk_; }
  // The current evaluation, running a pending one first.
  const MapEvaluation& evaluation();
  // What the map draws now.
  MapLayers layers();
  // The ids of the drawn friends in map order, as assistive technology reads them.
  std::vector<std::string> spokenOrder();
  // A drawn friend's box in the widget's coordinates.
  std::optional<QRectF> boxOf(const std::string& id);
  void select(const std::string& id);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // The whole map is one place to drop on, with no highlight of its own.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  double clock() const;
  ArtEnvironment environment() const;
  QPointF mapPoint(const QMouseEvent& event) const;
  double frameInterval() const;

  void requestEvaluation();
  void evaluatePending();
  void evaluate();
  void environmentChanged();
  void fitSize();

  // The pointer at a map point, or off the map.
  void hoverAt(std::optional<QPointF> point);
  const Friend* drawnFriend(const std::string& id) const;
  void openMenu(const Friend& friendRecord, QPointF globalPosition);

  void advanceArtTime();
  void armCharacters();
  void followEffects();
  void armWalkers();
  void armSettle();
  void settleWalks();

  CorvelMapArt art(CorvelMapArt::Layer layer) const;

  AppModel& model_;
  int minRows_;
  SceneKind scene_;
  Schedulers schedulers_;
  double scale_ = 1;
  WalkState walk_;
  MapEvaluation evaluation_;
  bool pending_ = false;
  bool paused_ = false;
  // Art time of the characters' frame.
  double artTime_ = 0;
  CorvelTimeline effects_;
  // The friend whose box the pointer was last found over.
  std::optional<std::string> underPointer_;
  std::vector<std::string> spoken_;
  KeptPicture<CorvelMapArt> back_;
  KeptPicture<CorvelMapArt> front_;
  CharacterFrames frames_;
  std::unique_ptr<QMenu> menu_;
  FriendDragPress press_;
  FriendDropDelegate drop_;
  ArtEnvironmentFollower holder_;
};
