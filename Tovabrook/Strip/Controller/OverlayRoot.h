#pragma once

#include <QObject>

#include "Strip/Picture/OverlayContent.h"

class AppModel;
class OverlayLiveState;
class OverlayView;

// Feeds the strip's view from the models and the controller's live state, again on each of their
// changes.
class OverlayRoot : public QObject {
  Q_OBJECT

 public:
  static constexpr double minimumFrameInterval = 1.0 / 30;

  OverlayRoot(AppModel& model, OverlayLiveState& state, OverlayView& view,
              QObject* parent = nullptr);

  OverlayContent content() const;

 signals:
  // After each new content was handed to the view.
  void fed(bool drawingChanged);

 private:
  void feed();

  AppModel& model_;
  OverlayLiveState& state_;
  OverlayView& view_;
};
