#pragma once

#include <functional>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "Map/CorvelDrop.h"

class AppModel;

// The drop handling of one place of the Corvel window: takes drags that carry text, tells the
// place while one hovers over it, and hands the dropped text to the model on the next turn of the
// event loop, after the drop has returned. The text may come from any application; the model
// only compares it with ids.
class FriendDropDelegate {
 public:
  FriendDropDelegate(CorvelDrop target, AppModel& model, std::function<void(bool)> targeted);

  CorvelDrop target() const { return target_; }
  static bool carriesText(const QMimeData* data);

  // Accepts the event when its drag carries text; answers whether it did.
  bool enter(QDragMoveEvent& event);
  void move(QDragMoveEvent& event);
  void leave();
  bool drop(QDropEvent& event);

 private:
  CorvelDrop target_;
  AppModel& model_;
  std::function<void(bool)> targeted_;
};
