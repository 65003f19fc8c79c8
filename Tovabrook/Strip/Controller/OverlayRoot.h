#pragma once

#include <QObject>

#include "Strip/Picture/OverlayContent.h"

class AppModel;
class OverlayLiveState;
class OverlayView;

// Feeds the strip's view from the models and the controller's live state, again on each of their
// changes. A new lineup is told to the activity gate before the view is fed, so that the view
// takes the lineup and its calm in one content.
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
  void lineupChanged();

  AppModel& model_;
  OverlayLiveState& state_;
  OverlayView& view_;
  bool notingLineup_ = false;
};
