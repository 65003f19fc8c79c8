#pragma once

#include <optional>

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QSizeF>
#include <QWheelEvent>
#include <QWidget>

#include "Art/ArtEnvironmentFollower.h"
#include "Corvel/FriendDragPress.h"
#include "Corvel/FriendDropDelegate.h"
#include "Corvel/OutShelfMore.h"
#include "Corvel/UnderMapLayout.h"
#include "Motion/ArtEnvironment.h"

class AppModel;

// The band under the Corvel map on one painted canvas: the shelf of friends taken off the strip,
// the shelf of past friends and the strip preview row. Its three places take dropped friends
// and every friend in it can be picked up. It paints at its natural size times a scale, as the
// map does, and takes pointer positions back through the same scale. Main thread only.
class CorvelUnderMap : public QWidget {
  Q_OBJECT

 public:
  CorvelUnderMap(AppModel& model, double width, QWidget* parent = nullptr);
  ~CorvelUnderMap() override;

  double scale() const { return scale_; }
  // Above 0; the widget's size follows.
  void setScale(double scale);
  QSizeF naturalSize() const { return {width_, UnderMapLayout::height}; }

  UnderMapLayout layout() const;
  bool offscreen() const { return holder_.offscreenRender(); }
  // Which places a drag hovers over now.
  bool overOut() const { return overOut_; }
  bool overPast() const { return overPast_; }
  bool overStrip() const { return overStrip_; }
  double scroll() const { return scroll_; }
  // The open overflow of the out shelf, if any.
  OutShelfMore* more() const { return more_; }
  // What a click on the item does.
  void activate(const UnderMapLayout::Item& item);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  ArtEnvironment environment() const { return holder_.applied({}); }
  double artTime() const;
  QPointF natural(QPointF widgetPoint) const { return widgetPoint / scale_; }
  void fitSize();
  void modelChanged();
  void openMore(const QRectF& chip);
  FriendDropDelegate* delegate(std::optional<CorvelDrop> target);
  // Moves the hover to the place under the drag, leaving the one it was over.
  void hoverDrag(QDragMoveEvent& event);

  void paintShelf(QPainter& painter, const UnderMapLayout::Shelf& shelf, const QColor& fill,
                  bool over) const;
  void paintPreview(QPainter& painter, const UnderMapLayout& layout) const;

  AppModel& model_;
  double width_;
  double scale_ = 1;
  double scroll_ = 0;
  bool overOut_ = false;
  bool overPast_ = false;
  bool overStrip_ = false;
  FriendDropDelegate outDrop_;
  FriendDropDelegate pastDrop_;
  FriendDropDelegate stripDrop_;
  std::optional<CorvelDrop> dragOver_;
  FriendDragPress press_;
  std::optional<UnderMapLayout::Item> pressedItem_;
  QPointer<OutShelfMore> more_;
  ArtEnvironmentFollower holder_;
};
