#pragma once

#include <string>
#include <vector>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>

#include "Corvel/FriendDragPress.h"
#include "Friends/Friend.h"

class AppModel;

// The overflow of the out shelf: the off-strip friends that did not fit, eight a row, each
// selected by a click and picked up by a drag. A frameless tool window rather than a popup,
// because a popup loses its pointer grab, and so closes, as soon as a drag starts from it; it
// closes on a click outside it or Escape instead, and deletes itself then.
class OutShelfMore : public QWidget {
  Q_OBJECT

 public:
  static constexpr int columns = 8;
  static constexpr double cell = 30;
  static constexpr double gap = 6;
  static constexpr double padding = 10;
  static constexpr double panelWidth = columns * cell + (columns - 1) * gap + 2 * padding;
  static constexpr double maxHeight = 260;

  OutShelfMore(AppModel& model, std::vector<Friend> friends, std::string shelf);
  ~OutShelfMore() override;

  const std::vector<Friend>& friends() const { return friends_; }
  void setFriends(std::vector<Friend> friends);
  // Below `anchor` (global), inside the screen's available area.
  void showBelow(const QRect& anchor);
  // The cell of each friend, before scrolling.
  QRectF cellRect(std::size_t index) const;
  double contentHeight() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const Friend* friendAt(QPointF point, QRectF* cellOut = nullptr) const;
  void fitHeight();

  AppModel& model_;
  std::vector<Friend> friends_;
  std::string shelf_;
  double scroll_ = 0;
  FriendDragPress press_;
};
