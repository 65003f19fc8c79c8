#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>

#include "Scene/SceneKind.h"

class AppModel;
class CorvelMapView;
class CorvelUnderMap;
class QScrollArea;
class ScaledFit;

// The dessert look's main area: the scene's backdrop colour, and over it, in a scroll area, the
// map with the band under it, both laid out at the map's width and drawn at the scale that fits
// the room beside the margins, centred across and standing at the top. Below the least scale
// the area scrolls.
class CorvelMapArea : public QWidget {
  Q_OBJECT

 public:
  static constexpr int margin = 12;
  static constexpr int minRows = 5;

  CorvelMapArea(AppModel& model, SceneKind scene, QWidget* parent = nullptr);

  SceneKind scene() const { return scene_; }
  double scale() const;
  CorvelMapView* map() const { return map_; }
  CorvelUnderMap* band() const { return band_; }
  ScaledFit* fit() const { return fit_; }
  QScrollArea* scrollArea() const { return scroll_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fits the scale to the room and sizes the scrolled page round the stack.
  void fitToRoom();

  SceneKind scene_;
  QScrollArea* scroll_;
  QWidget* page_;
  ScaledFit* fit_;
  CorvelMapView* map_;
  CorvelUnderMap* band_;
};
