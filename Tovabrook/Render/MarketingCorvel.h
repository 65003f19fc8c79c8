#pragma once

#include <QSizeF>
#include <QWidget>

#include "Scene/SceneKind.h"
#include "Time/Instant.h"

class AppModel;

// The Corvel window's content as the marketing pictures show it: the map with the band under
// it, scaled to fit, or the plain look's board with its footer band, and beside it the detail
// pane of the selected friend. Its buttons do nothing that a picture would show.
class MarketingCorvel : public QWidget {
 public:
  MarketingCorvel(AppModel& model, SceneKind scene, QSizeF size, Instant now, double detailWidth,
                  QWidget* parent = nullptr);

  // The main area's width: all of it without a selection.
  static double mainWidth(double width, double detailWidth, bool selected);
  // How many board rows fit above the footer band, never below none.
  static int rowLimit(double height);
  // The map and its band fit in the area with a margin of 12, never enlarged.
  static double mapScale(double height, double mainWidth);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SceneKind scene_;
  bool dessert_;
  double mainWidth_;
};
